/*
 * Turns the animation fields of a layout block into a file name, action and option, and these into
 * an `AnimationID` or a player. An element without such an animation yields an empty `file`, for
 * which no player is made.
 */
#include "component/ui/controls/EditorAnimation.h"

#include <algorithm>

#include "component/animation/AniPlayer.h"
#include "component/scene/SceneCommonDataManager.h"
#include "component/ui/UIManager.h"

namespace cc {
namespace {

struct Slot {
    FormDataType file;
    FormDataType action;
    FormDataType option;
};

using enum FormDataType;
// Indexed by the value of `EditorAniID`, so the rows must keep the order of that enum.
constexpr Slot kSlots[] = {{MainAnimationFile, MainAnimationAction, MainAnimationOption},
                           {SecondAnimationFile, SecondAnimationAction, SecondAnimationOption},
                           {ThirdAnimationFile, ThirdAnimationAction, ThirdAnimationOption}};

}  // namespace

EditorAnimation EditorAnimation::of(const std::string& formName, const std::string& elementName, EditorAniID which) {
    const UIManager& manager = UIManager::instance();
    const UIManager::UIDataIndex& index = manager.getUIDataIndexByName(formName, elementName);
    const auto value = [&](FormDataType type) { return manager.getBlockDataByType(index.form, index.block, type); };
    const Slot& slot = kSlots[static_cast<int>(which)];
    // The block is tested first, so that no field is read with a negative block index.
    if (index.block < 0 || value(slot.file) < 0) return {};
    return {manager.getAniFileNameByUIAniID(value(slot.file)), value(slot.action), value(slot.option)};
}

AnimationID EditorAnimation::toId(AniPlayState state) const {
    return {.classId = SceneCommonDataManager::instance().getClassIDByAniFileName(file),
            .actionId = action,
            .sequenceId = std::max(option, 0),
            .playState = state};
}

AniPlayer* EditorAnimation::createPlayer(AniPlayState state) const {
    // Callers needn't check for a missing animation, but must expect null here.
    if (file.empty()) return nullptr;
    AniPlayer* player = AniPlayer::create(file, toId(state));
    if (player) player->getPlayer()->setPauseWhenParentHidden(true);
    return player;
}

}  // namespace cc
