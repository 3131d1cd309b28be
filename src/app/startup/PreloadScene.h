#pragma once

#include "component/scene/BaseScene.h"

namespace zun {

/// The black screen that the game starts with. It reads everything that the game needs, one step a tick, and then
/// opens the title. No step waits for another's result: what can't be read is logged and left empty.
class PreloadScene : public cc::CreateT<PreloadScene, cc::BaseScene> {
public:
    /// What the title loads ahead.
    static constexpr auto kPreloadList = "resourceConfig.json";

    bool init() override;
    void update(float seconds) override;

private:
    std::size_t nextStep_ = 0;
};

}  // namespace zun
