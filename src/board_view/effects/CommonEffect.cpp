/*
 * Puts particles, skeletons and table animations on a node that the caller names, and tells the
 * caller when they are over. Creation runs through `addAt`, which hands a null on, so a player
 * that takes a callback can call it at once when there is nothing to show. Otherwise the callback
 * waits in the listener of the animation's end. The streaks of a merge and the knock of two
 * specials are built from the same pieces, with their own timing.
 */
#include "board_view/effects/CommonEffect.h"

#include <cmath>

#include "common/Tools.h"
#include "common/tables/RDEffectData.h"
#include "component/animation/AniPlayer.h"
#include "component/animation/Spine.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "component/sound/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/MissingAssets.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Viewport.h"

using namespace engine;

namespace {

/// The streaks of a merge are timed in twenty-fourths of a second.
constexpr float kBeat = 1 / 24.f;
// 0.25 s. A streak waits one beat and then flies for 4.5, so it arrives after 5.5 beats, half a
// beat before the merge node goes.
constexpr float kMergeSeconds = 6 * kBeat;
constexpr std::uint8_t kFadedStreak = 160;

// Gives back the pointer it got, null included, so a `create` call can be wrapped in it and tested
// once afterwards.
template <class T>
T* addAt(T* node, const CommonEffect::Place& place) {
    if (!node) return nullptr;
    node->setPosition(place.position);
    place.parent.addChild(node, place.z);
    return node;
}

// Calling an empty `std::function` throws, and `done` is optional in most of these calls.
void finish(const CommonEffect::Done& done) {
    if (done) done();
}

// An unknown name is reported and becomes a default id, with which the caller still tries to
// create its player.
cc::AnimationID animationOfEffect(std::string_view name) {
    const zun::Effect* effect = zun::runData<zun::RDEffectData>().getEffectByName(name);
    if (!effect) MissingAssets::instance().report(name, "is not in the table of effects");
    return effect ? effect->animation : cc::AnimationID{};
}

void addStreak(Node& merge, IntCoord offset) {
    // Rows count downwards but y grows upwards, hence the minus: the offset of row 1, column 0
    // starts one cell below the special.
    const Vec2 start = Vec2{offset.col, -offset.row} * static_cast<float>(kCellSize);
    Node* streak = CommonEffect::playParticles("qorm_yuansu_2", {merge, start, 0});
    if (!streak) return;
    streak->setOpacity(0);
    streak->setScaleY(0.125f);
    // With x as the first argument the angle is measured from the upward axis: a start straight
    // above gives 0 degrees, one to the right gives 90.
    streak->setRotation(toDegrees(std::atan2(start.x, start.y)));

    // The three steps last 2, 1.5 and 1 beats, together the 4.5 of the move beside them. Change
    // one and the other must follow, as must `kMergeSeconds`.
    Action* stretch = act::sequence({
        act::spawn({act::scaleTo(2 * kBeat, 1, 1), act::fadeIn(2 * kBeat)}),
        act::scaleTo(1.5f * kBeat, 1, 0.75f),
        act::spawn({act::scaleTo(kBeat, 1, 0.25f), act::fadeTo(kBeat, kFadedStreak)}),
    });
    streak->runAction(act::sequence({act::delay(kBeat), act::spawn({stretch, act::moveTo(4.5f * kBeat, {0, 0})})}));
}

// Moves a special out of its old parent and into a slot. Its position is cleared because the slot
// now decides where it is.
void hangInCollision(cc::Spine& collision, const char* slot, Node& special) {
    special.removeFromParentKeepingActions();
    special.setPosition({0, 0});
    if (Node* trail = special.getChildByName("element_move")) trail->setVisible(false);
    CommonEffect::playParticles("pengzhuang_gaoguang", {special, special.getContentSize().centre(), -1});
    collision.addSlotChild(slot, &special);
}

}  // namespace

Node* CommonEffect::playParticles(const std::string& group, const Place& place) {
    return addAt(cc::ExtendParticleDataManager::instance().createParticleGroupByName(group), place);
}

cc::Spine* CommonEffect::playSkeleton(const std::string& file, std::string_view animation, const Place& place,
                                      Done done) {
    cc::Spine* skeleton = addAt(cc::Spine::create(file), place);
    // `done` has already run by the time the caller sees this null.
    if (!skeleton) {
        finish(done);
        return nullptr;
    }
    skeleton->setAnimation(0, animation, false);
    skeleton->setCompleteListener([skeleton, done = std::move(done)](auto*) {
        skeleton->removeFromParent();
        finish(done);
    });
    return skeleton;
}

cc::AniPlayer* CommonEffect::loopEffect(std::string_view name, const Place& place) {
    cc::AniPlayer* player = addAt(cc::AniPlayer::create(animationOfEffect(name)), place);
    if (player) player->setPlayState(cc::AniPlayState::Loop);
    return player;
}

cc::AniPlayer* CommonEffect::playEffect(std::string_view name, const Place& place, Done done) {
    return playAnimation(animationOfEffect(name), place, std::move(done));
}

cc::AniPlayer* CommonEffect::playAnimation(const cc::AnimationID& animation, const Place& place, Done done) {
    cc::AniPlayer* player = addAt(cc::AniPlayer::create(animation), place);
    if (!player) {
        finish(done);
        return nullptr;
    }
    player->setPlayState(cc::AniPlayState::Once);
    player->setPlayOverFunction([player, done = std::move(done)] {
        cc::retire(*player);
        finish(done);
    });
    return player;
}

void CommonEffect::playSound(std::string_view file) {
    cc::SoundManager::instance().playSound(std::string(file));
}

// The caller has to add the node to a parent. An empty list still gives a node, and `done` still
// comes after the quarter second.
Node* CommonEffect::buildMixSpecialAnim(const std::vector<IntCoord>& cells, Done done) {
    Node* merge = Node::create();
    for (IntCoord offset : cells) addStreak(*merge, offset);
    merge->runAction(
        act::sequence({act::after(kMergeSeconds, [done = std::move(done)] { finish(done); }), act::removeSelf()}));
    return merge;
}

void CommonEffect::playSpecialBombCollideEffect(Node* first, Node* second, bool sideways, const Place& place,
                                                Done done) {
    constexpr const char* kSlots[]{"yuansu1", "yuansu2"};
    cc::Spine* collision = addAt(cc::Spine::create("boom"), place);
    for (int index = 0; Node * special : {first, second}) {
        // The index moves on for a null special too, so the second one goes into "yuansu2" even
        // when it is alone.
        const char* slot = kSlots[index++];
        if (special) collision ? hangInCollision(*collision, slot, *special) : special->removeFromParent();
    }
    // By now both specials are off the board, with or without the skeleton.
    if (!collision) return finish(done);

    collision->setAnimation(0, sideways ? "heng" : "shu", false);
    collision->setCompleteListener([collision, kSlots, z = place.z, done = std::move(done)](auto*) {
        Node* board = collision->getParent();
        if (!board) return;
        for (const char* slot : kSlots) collision->removeSlotAllChildren(slot, Node::Cleanup::Yes);
        // The shake lasts as long as the "effect" animation that is started here, whose length is
        // read from what `setAnimation` returns.
        Tools::shakeNode(Director::instance().getRunningScene(),
                         collision->getAnimationDuration(collision->setAnimation(0, "effect", false)));
        const Vec2 footOfScreen{Viewport::instance().getVisibleSize().width / 2, 0};
        playParticles("hd_battle_qipao", {*board, board->convertToNodeSpace(footOfScreen), z});
        finish(done);
        // Replaces the listener that is running. Otherwise the end of "effect" would set off the
        // bang a second time.
        collision->setCompleteListener([collision](auto*) { collision->removeFromParent(); });
    });
}
