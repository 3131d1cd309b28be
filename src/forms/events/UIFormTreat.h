#pragma once

#include "component/ui/UICustomBase.h"
#include "forms/events/TreatDogs.h"
#include "player/offers/TreatManager.h"

namespace zun {

/// The treat event's present stage: its two rewards, the way to its level, and the time left for the bonus.
/// Once the level is reached the stage can be claimed. That grants and saves everything at once, and opens the next
/// stage or ends the event; the dogs' show comes afterwards.
class UIFormTreat : public cc::CreateSimpleT<UIFormTreat, cc::UICustomBase> {
public:
    explicit UIFormTreat(cc::CustomControlCreateFuncParameters&& parameters);

    void onExit() override;

    /// Whether its play button leads on to the top level. The map clears it, and goes on by its own exit callback.
    bool opensLevelStartOnClose = true;

private:
    void addDogs();
    void showProgress();
    void showButtons();
    void showStage();
    void showCountdown();
    void showBonusLost();

    void play();
    void claim();
    void grantRewards(TreatDogs::Bonus bonus) const;
    void moveToNextStage(TreatDogs::Bonus bonus);
    void endEvent(TreatDogs::Bonus bonus);

    TreatItem stage_;
    engine::RefPtr<TreatDogs> dogs_;
    /// False while the puppies are fetching the stage's rewards: until then, there is no countdown to show.
    bool isStageShown_ = false;
};

}  // namespace zun
