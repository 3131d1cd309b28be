#pragma once

/// The scenes of the four `GameState`s. Each is little more than the home of its main form.

#include <functional>

#include "component/scene/BaseScene.h"

namespace zun {

class CoverScene : public cc::CreateT<CoverScene, cc::BaseScene> {
public:
    bool init() override;
};

/// The level map.
class MainScene : public cc::CreateT<MainScene, cc::BaseScene> {
public:
    bool init() override;
    void onEnter() override;
};

/// A level.
class GameScene : public cc::CreateT<GameScene, cc::BaseScene> {
public:
    bool init() override;
    void onEnter() override;
};

/// A screen to wait on. The game does not use it at present.
class LoadingScene : public cc::CreateT<LoadingScene, cc::BaseScene> {
public:
    bool init() override;

    /// Runs after a second.
    std::function<void()> onFinished;
};

}  // namespace zun
