/*
 * Sells the revive pack and continues the level when the purchase is reported. The button only
 * asks the host for the purchase; the refresh event registered in the constructor brings the
 * answer to onBought, which picks the boosters and resurrects the board. board_ guards both ends:
 * once it is taken, neither a tap nor a repeated event does anything.
 */
#include "screens/level/dialogs/UIFormReGift.h"

#include "board/GameBoardLogic.h"
#include "common/RefreshEvents.h"
#include "component/ui/controls/UICheckBox.h"
#include "component/ui/labels/UILabelBase.h"
#include "engine/base/Random.h"
#include "forms/HostRequests.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"
#include "player/web/DcUtil.h"
#include "screens/level/dialogs/TargetRow.h"
#include "screens/level/dialogs/UIFormMore5.h"

namespace zun {
namespace {

constexpr auto kTargetRow = "tb4";
constexpr auto kHideCheckBox = "bt4";

struct Offer {
    PayType payId;
    const char* button;
    const char* priceLabel;
};
constexpr Offer kFirstOffer{PayType::FirstRevivePack, "bt2", "tb1"};
constexpr Offer kLaterOffer{PayType::RevivePack, "bt3", "tb2"};

// Only one of the two blasters is given: a draw of 1 selects StartLine and 0 selects StartWrap,
// which makes three boosters in all.
void chooseFreeBoosters() {
    const PropId blaster = engine::Random::outcomes().below(2) == 1 ? PropId::StartLine : PropId::StartWrap;
    for (PropId booster : {PropId::StartMoves, PropId::StartColourBomb, blaster}) {
        GameData::instance().prevPropSelection[booster] = true;
    }
}

}  // namespace

UIFormReGift::UIFormReGift(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    onRefresh(refresh::kRevivePackBought, [this] { onBought(); });
}

void UIFormReGift::initWithPanel(LevelTargetPanel* targets, GameBoardLogic* board) {
    board_ = board;
    showOpenTargets(find(kTargetRow), *targets, TargetLook::Failed);
    setRevialGiftUIType();
}

void UIFormReGift::setRevialGiftUIType() {
    const Offer offer = UserManager::instance().extendRef().revivalGiftValueHasBuy ? kLaterOffer : kFirstOffer;
    showElement(offer.button);
    GameData::instance().showLocalPrice(offer.payId, find<cc::UILabelBase>(offer.priceLabel));
    onTap(offer.button, [this, offer] {
        if (board_) hostRequest::purchase(offer.payId);
    });

    auto* hide = find<cc::UICheckBox>(kHideCheckBox);
    if (!hide) return;
    hide->setChecked(GameData::instance().isReGiftHidden);
    // LevelEnding reads this flag before it opens the pack unasked, and UIFormMore5 shows its pack
    // button only when it is set.
    hide->changeDelegate += [hide](UIBase*) { GameData::instance().isReGiftHidden = hide->isChecked(); };
}

void UIFormReGift::onBought() {
    GameBoardLogic* board = std::exchange(board_, nullptr);
    if (!board) return;
    // Without this the closing form would run the declined callback, and the level just paid for
    // would go on to count as lost.
    setOnExitCallback({});
    runOutAction();
    chooseFreeBoosters();
    ++DcUtil::levelInfo().payRetry;
    UserManager::instance().addReviveCount(1);
    board->resurrect(kContinueMoves);
}

}  // namespace zun
