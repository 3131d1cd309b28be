/*
 * Takes a booster from the tap on its button to its payment. A tap either opens the shop or offers
 * the booster to the board view, and if that agrees, the hint, the mask and the particles go up
 * and the buttons go off. Two calls from outside end this: clearBlackBottom restores the screen
 * and charge settles the stock. Between pick and charge, freeBooster_ remembers whether the
 * booster costs anything.
 */
#include "screens/level/boosters/BoosterControl.h"

#include <utility>

#include "board/GameBoardLogic.h"
#include "board_view/GameBoardView.h"
#include "board_view/effects/CommonEffect.h"
#include "common/tables/RDPropData.h"
#include "component/teach/TeachManager.h"
#include "component/ui/UIManager.h"
#include "engine/base/Post.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Sprite.h"
#include "player/profile/UserManager.h"
#include "player/segmentation/UserTagManager.h"
#include "screens/level/UIFormGame.h"
#include "screens/level/dialogs/UIFormItemShop.h"
#include "screens/level/popups/UIFormItemUse.h"

namespace zun {
namespace {

constexpr auto kHintForm = "item_use";
constexpr auto kMaskName = "BlackBottom";
constexpr auto kSparklesName = "partical";
constexpr int kMaskZ = UIFormGame::kEffectsZ + 1;
constexpr int kAboveMaskZ = kMaskZ + 1;
constexpr engine::Rgba kMaskColour{0, 0, 0, 150};
constexpr float kHoleAlphaThreshold = 0.8f;

bool isTutorialRunning() {
    return cc::TeachManager::instance().isRunning();
}

// The clipping is inverted, so the dark layer is drawn everywhere but in the shape of the picture.
// If the picture cannot be loaded, the stencil stays empty and the mask has no hole.
engine::Node* createMask(engine::Vec2 holeCentre) {
    auto* stencil = engine::Node::create();
    if (auto* hole = engine::Sprite::create("img/item_mask.png")) {
        hole->setPosition(holeCentre);
        stencil->addChild(hole);
    }
    auto* mask = engine::ClippingNode::create(stencil);
    mask->setInverted(true);
    mask->setAlphaThreshold(kHoleAlphaThreshold);
    mask->addChild(engine::ColorLayer::create(kMaskColour));
    mask->setName(kMaskName);
    return mask;
}

}  // namespace

// bar_ is created from modeName_, so modeName_ must stay declared before it in the class.
BoosterControl::BoosterControl(UIFormGame& game)
    : game_(game),
      modeName_(allGameMode.at(static_cast<std::size_t>(game.board().gameModeId))),
      bar_(PropItemPanel::create(modeName_)) {
    bar_->registerUsePropCallback([this](const Prop& prop, UsePropsType) { pick(prop); });

    const auto& user = UserManager::instance();
    for (const PropItem* item : bar_->items()) {
        const Prop& prop = item->prop();
        // Both levels must match, so a replay does not count: a booster unlocked at 12 is new on
        // level 12 while the top level is 12, but not once that is 20.
        const bool isNew = prop.unlockLevel == game.levelId() && prop.unlockLevel == user.topLevel();
        if (isNew && user.getUserPropNumber(prop.stockId) > 0) newBooster_ = prop.propId;
    }
}

void BoosterControl::setTouchEnable(bool enable) {
    isEnabled_ = enable;
    enableButtons(enable);
}

// Leaves isEnabled_ alone, so that clearBlackBottom can return to the state last asked for through
// setTouchEnable.
void BoosterControl::enableButtons(bool enable) {
    game_.setPauseBtnEnable(enable);
    bar_->setAllTouchEnable(enable);
    if (enable && !isTutorialRunning()) {
        bar_->showFinger(newBooster_);
    } else {
        bar_->hideFinger(newBooster_);
    }
}

void BoosterControl::pick(const Prop& prop) {
    if (!game_.board().takesInput()) return;

    const bool isFree = isTutorialRunning();
    if (!isFree && UserManager::instance().getUserPropNumber(prop.stockId) <= 0) {
        if (auto* shop = cc::popUp<UIFormItemShop>("item_shop")) shop->initWithProp(prop);
        return;
    }

    // Set anew by each pick that gets this far, so a free pick that was never charged cannot make
    // a later one free.
    freeBooster_ = isFree ? prop.propId : PropId::None;
    if (!game_.boardView().showUseProp(prop.propId)) return;
    if (auto* hint = cc::popUp<UIFormItemUse>(kHintForm)) hint->initWithProp(prop);
    drawBlackBottom(prop.propId);
}

void BoosterControl::drawBlackBottom(PropId id) {
    // The mask and the particles become children of the game form, so the button's world position
    // is converted to the form's space.
    const engine::Vec2 button = game_.convertToNodeSpace(bar_->getTouchPropItemPos(id));
    game_.boardView().setLocalZOrder(kAboveMaskZ);
    game_.addChild(createMask(button), kMaskZ);
    if (auto* sparkles = CommonEffect::playParticles("itemuse_2", {game_, button, kAboveMaskZ})) {
        sparkles->setName(kSparklesName);
    }
    enableButtons(false);
}

void BoosterControl::clearBlackBottom() {
    cc::UIManager::instance().removePopUpFormByName(kHintForm);
    game_.boardView().setLocalZOrder(UIFormGame::kBoardZ);
    for (const char* name : {kMaskName, kSparklesName}) {
        if (engine::Node* node = game_.getChildByName(name)) node->removeFromParent();
    }
    // Not at once: the touch that has just ended the aiming must not press the button beneath it.
    engine::post(game_.duringPlay([this] { enableButtons(isEnabled_); }));
}

void BoosterControl::charge(PropId id) {
    const Prop* prop = runData<RDPropData>().getProp(modeName_, id);
    if (!prop) return;
    // The exchange uses up the free mark whichever booster is charged, so a second charge of the
    // same booster takes one from the stock.
    if (std::exchange(freeBooster_, PropId::None) != id) UserManager::instance().addUserPropNumber(prop->stockId, -1);
    UserTagManager::instance().useProp(id);
    // Once newBooster_ is None, enableButtons no longer brings the finger back.
    if (id == newBooster_) bar_->hideFinger(std::exchange(newBooster_, PropId::None));
}

}  // namespace zun
