/*
 * Takes the first pack on sale and builds the offer around its picture, scaled to fit the holder.
 * The buy button is shown and wired only once the picture is in place, and `kSpecialPackBought`
 * closes the form.
 */
#include "forms/offers/UIFormExtraPayment.h"

#include <algorithm>

#include "common/RefreshEvents.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "forms/HostRequests.h"

namespace zun {
namespace {

constexpr auto kBuyButton = "bt1";
constexpr auto kPictureHolder = "or4";
constexpr auto kPictureName = "payImg";
constexpr auto kNoPictureNotice = "no_picture";

constexpr float kSecondsWithoutPicture = 3;

/// The web service chooses the picture's size, and a large one would cover the buttons.
void shrinkToFit(engine::Node& picture, engine::Size room) {
    const engine::Size size = picture.getContentSize();
    // One factor for both axes keeps the proportions, and the 1 stops small pictures from growing.
    // A 400 by 300 picture in a room of 200 by 100 gets min(1, 0.5, 0.33), about 0.33.
    picture.setScale(std::min({1.0f, room.width / size.width, room.height / size.height}));
}

}  // namespace

UIFormExtraPayment::UIFormExtraPayment(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    onRefresh(refresh::kSpecialPackBought, [this] {
        setTouchEnable(false);
        runOutAction();
    });
    if (const auto* pack = ExtraManager::instance().firstOnSale()) showPack(*pack);
}

void UIFormExtraPayment::showPack(const ExtraManager::PayInfo& pack) {
    cc::UIBase* holder = find(kPictureHolder);
    auto* picture = engine::Sprite::createWithTexture(ExtraManager::pictureOf(pack));
    if (!holder || !picture) {
        runAction(engine::act::after(kSecondsWithoutPicture, [this] { removePopUp(); }));
        return;
    }
    picture->setName(kPictureName);
    shrinkToFit(*picture, holder->getContentSize());
    holder->addChild(picture);
    hideElement(kNoPictureNotice);
    showElement(kBuyButton);
    // Both lambdas carry their own copy of the pack, so the purchase does not depend on the
    // reference passed in here.
    onTap(kBuyButton,
          [pack] { hostRequest::purchase(pack.id, [pack] { ExtraManager::instance().holdForPurchase(pack); }); });
}

}  // namespace zun
