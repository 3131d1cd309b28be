#pragma once

#include <functional>

#include "common/StandyByEnterType.h"
#include "component/ui/UICustomBase.h"

namespace zun {

/// The lives shop: five lives for gems, or one for a video now and then.
///
/// The level-start form opens it when there is no life to play with. If the player leaves with a life, that form goes
/// on through `onLifeExit`; if not, the level is given up.
class UIFormLife : public cc::CreateSimpleT<UIFormLife, cc::UICustomBase> {
public:
    explicit UIFormLife(cc::CustomControlCreateFuncParameters&& parameters);

    /// Runs when the shop closes, but only if a life was obtained in it.
    void onLifeExit(const std::function<void()>& continuation) { setOnExitCallback(continuation); }
    void onExit() override;

    /// That of the level-start form which opened the shop.
    StandyByEnterType enterType = StandyByEnterType::None;

private:
    void registerAllTouch();
    void updateItemList();
    void perFrameCheckEnergyChange();
    void perFrameCheckVideoChange();
    void buyLives();
    void openGemShop();
    void onVideoWatched();
    void close();
    void giveUpLevel() const;

    /// The wait since the last video is over.
    bool videoAllowed_ = false;
    bool videoShowTracked_ = false;
    bool lifeObtained_ = false;
};

}  // namespace zun
