#pragma once

#include <array>
#include <string>
#include <vector>

#include "component/particles/data/EventData.h"
#include "component/particles/data/TimeLine.h"
#include "engine/render/BlendFunc.h"

namespace cc {

/// The description of one emitter.
struct ExtendParticleData {
    enum class EmitterType : int { Gravity = 0, Radius = 1 };
    enum class SpawnShape : int { Rectangle = 0, Ellipse = 1, Zone = 2 };
    /// What carries a particle along once it is born: nothing, the emitter's parent, or the emitter.
    enum class PositionType : int { Free = 0, Relative = 1, Grouped = 2 };
    /// Which channels change from the start colour to the end colour.
    enum class ColorMode : int { All = 0, None = 1, AlphaOnly = 2, ColourOnly = 3 };

    EmitterType emitterType = EmitterType::Gravity;
    SpawnShape spawnShape = SpawnShape::Rectangle;
    PositionType positionType = PositionType::Free;
    ColorMode colorMode = ColorMode::All;
    bool edgeOnly = false;

    // Of the particles that are born together.
    bool sharedStartColor = false;
    bool sharedStartSize = false;
    bool keepStartSize = false;

    // What a nested emitter takes from the particle that carries it.
    bool inheritParentAngle = false;
    bool inheritParentSpeed = false;
    bool inheritParentColor = false;

    bool evenAngleSpread = false;
    float duration = 1;
    bool loopForever = true;
    bool rotationIsDir = false;
    bool separateSizeXY = false;
    bool autoRemoveOnFinish = false;
    /// A steady stream; otherwise bursts.
    bool continuousEmission = true;
    int loopCount = 1;
    int totalParticles = 20;

    std::string name;
    /// Group, layer and emitter names, joined by `kNamePathSeparator`.
    std::string namePath;
    engine::BlendFunc blendFunc;
    /// A picture file, or the name of a frame list of the packed texture.
    std::string textureName;
    std::string packedTextureName;
    std::string deathGroupName;
    std::string createZoneName;
    std::string dynamicTextureName;
    std::string motionPathName;

    std::array<TimeLine, kTimeLineTypeCount> timeLines;
    std::vector<EventData> emitterEvents;
    std::vector<EventData> particleEvents;

    const TimeLine& getTimeLineByType(TimeLineType type) const { return timeLines[static_cast<std::size_t>(type)]; }
};

constexpr const char* kNamePathSeparator = "\\";

inline std::string joinNamePath(const std::string& parent, const std::string& name) {
    return parent + kNamePathSeparator + name;
}

}  // namespace cc
