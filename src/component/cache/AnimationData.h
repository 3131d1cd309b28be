#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace cc {

class InputStream;

/// Reads a box stored as two corners.
engine::Rect readCornerBox(InputStream& in);

/// The frame clips of an ".actor" file. An action is a run of frames; a frame shows a sequence, which is a stack of
/// parts; a part places a module, which is a rectangle of an image. Get one from the AnimationCache.
/// Every index in it has been checked. Boxes and zones have y down.
class AnimationData {
public:
    struct Image {
        std::string path;
        std::vector<std::string> suitPaths;  ///< Images that can stand in for it.
    };
    struct Module {
        std::size_t image = 0;
        engine::Rect rect;
    };
    /// How a part is turned (clockwise) and mirrored.
    enum class Turn { None, By270, By180, By90, Mirror, MirrorBy180, MirrorBy90, MirrorBy270 };
    struct Effect {
        float rotation = 0;
        engine::Vec2 scale{1, 1};
        engine::Rgba color;
    };
    struct Part {
        Turn turn = Turn::None;
        std::size_t module = 0;
        engine::Vec2 topLeft;  ///< y up.
        int effect = -1;
    };
    struct Sequence {
        std::size_t collisionBox = 0;
        std::size_t attackBox = 0;
        std::size_t firstPart = 0;
        std::size_t partCount = 0;
    };
    struct Frame {
        int ticks = 0;
        std::size_t sequence = 0;
        int soundId = -1;
        // Key-frame data, which means whatever the game makes of it.
        std::map<int, int> baseValues;
        std::map<int, int> customValues;
        std::map<int, engine::Rect> zones;

        bool hasKeyData() const { return !baseValues.empty() || !customValues.empty() || !zones.empty(); }
    };
    struct Action {
        std::size_t firstFrame = 0;
        int frameCount = 0;
    };

    /// Null, with a log line, if the file is missing or malformed.
    static std::shared_ptr<const AnimationData> createWithFileName(const std::string& path);

    int getActionCount() const { return static_cast<int>(actions_.size()); }
    /// 0 for an action that is not there.
    int getFrameCount(int action) const;
    /// A frame that is not there reads as one of sequence 0, with no sound and no key-frame data.
    const Frame& getFrame(int action, int frame) const;

    std::size_t getMaxLayers() const;
    /// The parts that a frame shows, back to front.
    std::span<const Part> getParts(const Frame& frame) const;
    const Module& getModule(const Part& part) const { return modules_[part.module]; }
    const Image& getImage(const Module& module) const { return images_[module.image]; }
    Effect getEffect(const Part& part) const { return part.effect < 0 ? Effect() : effects_[part.effect]; }
    engine::Rect getCollisionBox(int action, int frame) const;
    engine::Rect getAttackBox(int action, int frame) const;

    // Nothing where the frame has no such entry.
    std::optional<int> getKeyFrameBaseData(int action, int frame, int type) const;
    std::optional<int> getKeyFrameCustomData(int action, int frame, int id) const;
    std::optional<engine::Rect> getKeyFrameCustomZoneData(int action, int frame, int id) const;

private:
    void read(InputStream& in);
    void readImagesAndModules(InputStream& in);
    void readSequences(InputStream& in);
    void readActions(InputStream& in);
    void readBoxes(InputStream& in);
    bool isConsistent() const;
    Sequence sequenceOf(const Frame& frame) const;

    std::vector<Image> images_;
    std::vector<Module> modules_;
    std::vector<Sequence> sequences_;
    std::vector<Part> parts_;
    std::vector<Action> actions_;
    std::vector<Frame> frames_;
    std::vector<engine::Rect> collisionBoxes_;
    std::vector<engine::Rect> attackBoxes_;
    std::vector<Effect> effects_;
};

}  // namespace cc
