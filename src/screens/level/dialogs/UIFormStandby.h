#pragma once

#include <functional>

#include "common/StandyByEnterType.h"
#include "component/ui/UICustomBase.h"

struct LevelMapMeta;

namespace zun {

/// The level-start form, "standby": the level's targets, the stars earned so far, and the boosters to start with.
/// Play takes a life and the price of the chosen boosters; leaving it any other way clears that choice.
class UIFormStandby : public cc::UICustomBase {
public:
    explicit UIFormStandby(cc::CustomControlCreateFuncParameters&& parameters);

    /// With `replay`, play calls that instead of switching to the level's scene.
    void initWithLevelId(int levelId, std::function<void()> replay = {},
                         StandyByEnterType type = StandyByEnterType::Map);
    void initTitle(int levelId);
    /// Charges the chosen boosters, from stock or else in coins.
    void doPrevPropLogic(int levelId);

    /// Whether play has been pressed; the form can no longer be closed then.
    bool isStarting() const { return progress_ != Progress::Choosing; }

    /// From here on play does nothing.
    void runOutActionBy(const ActionWrap& wrap) override;
    void onExit() override;

private:
    /// How far the player has gone towards the level. Leaving the form before the start gives up the chosen boosters;
    /// leaving it while still choosing, after a lost level, goes back to the map.
    enum class Progress {
        Choosing,
        /// Play was pressed with no life to pay, and the life shop is open over the form.
        BuyingLife,
        /// The life and the boosters are paid.
        Started,
    };

    void addWidgets();
    void addBoosters(const LevelMapMeta& level);
    void onPlay();
    void askForLife();
    void start();
    void onClose();

    int levelId_ = 0;
    std::function<void()> replay_;
    StandyByEnterType enterType_ = StandyByEnterType::Map;
    Progress progress_ = Progress::Choosing;
};

}  // namespace zun
