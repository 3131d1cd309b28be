#pragma once

#include <string>

#include "component/SingletonT.h"
#include "engine/base/Geometry.h"

/// The shape of the screen, named for its ratio of height to width.
enum class ResolutonType {
    Phone16By9 = 0,
    Phone16By10 = 1,
    Phone18By9 = 2,
    Tablet4By3 = 3,
    Notched = 4,  ///< Never chosen by ratio.
};

/// What is settled before the first scene: the screen's shape, and perhaps a level to start in and other levels to use.
class StartupConfig : public cc::SingletonT<StartupConfig> {
public:
    static constexpr int kNoLevel = -1;

    /// Chooses the shape from the viewport's frame. A frame squarer than any of them changes nothing.
    void init() { initResolutionType(); }
    void initResolutionType();
    ResolutonType getResolutionType() const { return resolutionType_; }
    void setResolutionType(ResolutonType type) { resolutionType_ = type; }

    /// Whether this shape shows the design's height exactly; the others show its width.
    bool fitsHeight() const;
    /// The window that stands for this shape on a desktop.
    engine::Size getDesktopFrameSize() const;

    void setCommandLine(int startLevel, std::string levelFilePath);
    int getStartLevel() const { return startLevel_; }
    /// Empty for the packaged catalogue.
    const std::string& getLevelFilePath() const { return levelFilePath_; }

    /// A rectangle of the design in frame pixels, with the design centred along the side that is not fitted.
    engine::Rect convertToAdaptiveRect(const engine::Rect& rect) const;
    /// The corner, in frame pixels, of an area of this size when it is centred in the same way.
    engine::Vec2 convertToAdaptivePos(engine::Size size) const;

private:
    float frameScale() const;

    ResolutonType resolutionType_ = ResolutonType::Phone16By9;
    int startLevel_ = kNoLevel;
    std::string levelFilePath_;
};
