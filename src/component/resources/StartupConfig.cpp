#include "component/resources/StartupConfig.h"

#include "engine/scene/Viewport.h"

namespace {

struct Shape {
    float leastRatio;
    ResolutonType type;
};

constexpr Shape kTallestFirst[] = {
    {2.0f, ResolutonType::Phone18By9},
    {1.7f, ResolutonType::Phone16By9},
    {1.6f, ResolutonType::Phone16By10},
    {1.3f, ResolutonType::Tablet4By3},
};

}  // namespace

void StartupConfig::initResolutionType() {
    const auto frame = engine::Viewport::instance().getFrameSize();
    if (frame.width <= 0) return;
    for (const auto& [leastRatio, type] : kTallestFirst) {
        if (frame.height / frame.width < leastRatio) continue;
        resolutionType_ = type;
        return;
    }
}

bool StartupConfig::fitsHeight() const {
    return resolutionType_ == ResolutonType::Phone16By10 || resolutionType_ == ResolutonType::Tablet4By3;
}

engine::Size StartupConfig::getDesktopFrameSize() const {
    switch (resolutionType_) {
        case ResolutonType::Phone16By9: break;
        case ResolutonType::Phone16By10: return {480, 768};
        case ResolutonType::Phone18By9: return {480, 960};
        case ResolutonType::Tablet4By3: return {640, 854};
        case ResolutonType::Notched: return {375, 812};
    }
    return {480, 854};
}

void StartupConfig::setCommandLine(int startLevel, std::string levelFilePath) {
    startLevel_ = startLevel;
    levelFilePath_ = std::move(levelFilePath);
}

engine::Rect StartupConfig::convertToAdaptiveRect(const engine::Rect& rect) const {
    const auto margin = convertToAdaptivePos(engine::Viewport::instance().getDesignSize());
    return engine::Rect::at(rect.origin() * frameScale() + margin, rect.size() * frameScale());
}

engine::Vec2 StartupConfig::convertToAdaptivePos(engine::Size size) const {
    const auto margin = engine::Viewport::instance().getFrameSize().centre() - size.centre() * frameScale();
    return fitsHeight() ? engine::Vec2(margin.x, 0) : engine::Vec2(0, margin.y);
}

float StartupConfig::frameScale() const {
    const auto& viewport = engine::Viewport::instance();
    const auto scale = viewport.getFrameSize().toVec2() / viewport.getDesignSize().toVec2();
    return fitsHeight() ? scale.y : scale.x;
}
