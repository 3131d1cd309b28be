/*
 * Resets the story's animation box, if the layout has one, and closes the pop-up in a posted call,
 * not while the tap is still being handled.
 */
#include "forms/story/UIFormOpenScene.h"

#include "component/ui/controls/UIAniBox.h"
#include "engine/base/Post.h"

namespace zun {
namespace {

constexpr auto kStory = "or2";
constexpr auto kCloseButton = "bt1";

}  // namespace

UIFormOpenScene::UIFormOpenScene(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    if (auto* story = find<cc::UIAniBox>(kStory)) story->reset();
    onTap(kCloseButton, [this] { engine::post(liveness().guard([this] { removePopUp(); })); });
}

}  // namespace zun
