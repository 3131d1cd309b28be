/*
 * Builds the form from its layout first; the name, description and animated icon stay unset until
 * `initWithProp` is given a booster, which it reads only during that call.
 */
#include "screens/level/popups/UIFormItemUse.h"

#include "common/tables/RDPropData.h"
#include "component/animation/AniPlayer.h"

namespace zun {
namespace {

constexpr auto kNameLabel = "tb1";
constexpr auto kDescriptionLabel = "tb2";
constexpr auto kIconHolder = "or2";

}  // namespace

UIFormItemUse::UIFormItemUse(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
}

void UIFormItemUse::initWithProp(const Prop& prop) {
    setLabel(kNameLabel, prop.name);
    setLabel(kDescriptionLabel, prop.description);
    addToElement(kIconHolder, cc::AniPlayer::create(prop.icon));
}

}  // namespace zun
