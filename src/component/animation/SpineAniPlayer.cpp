/*
 * Drives one SkeletonAnimation child node from action numbers, which data_ turns into animation
 * names. Creating, cloning and switching to another skeleton go through init, which builds the
 * node and starts the action with play; a change of action on the same skeleton goes through
 * setActionID and keeps the node. skeleton_ is null when the action has no name, so the forwarding
 * methods test it first, while the boxes come from data_ and need no node. The end of a one-shot
 * arrives by the node's complete listener or, if nothing could start, by update on a later tick.
 */
#include "component/animation/SpineAniPlayer.h"

#include <fmt/core.h>

#include "component/animation/AniPlayer.h"
#include "component/cache/AnimationCache.h"
#include "component/cache/SpineAnimationData.h"
#include "engine/base/MissingAssets.h"

namespace cc {
namespace {

/// A new action starts about one tick in.
constexpr float kHeadStart = 0.016f;
/// Ahead of the skeleton's own update, which it may hold.
constexpr int kUpdatePriority = -1;

}  // namespace

SpineAniPlayer* SpineAniPlayer::create(const std::string& fileName, const AnimationID& id) {
    auto data = AnimationCache::instance().getSpineAnimationDataBy(fileName);
    return data ? engine::make<SpineAniPlayer>(std::move(data), id.actionId, id.playState) : nullptr;
}

SpineAniPlayer::SpineAniPlayer(std::shared_ptr<SpineAnimationData> data, int actionId, AniPlayState state) {
    init(std::move(data), actionId, state);
}

// play reads data_, actionId_, playState_ and skeleton_, so it has to come last. The flip is held
// by the base class and is applied again here because a new node starts without it.
void SpineAniPlayer::init(std::shared_ptr<SpineAnimationData> data, int actionId, AniPlayState state) {
    data_ = std::move(data);
    actionId_ = actionId;
    playState_ = state;
    skeleton_ = data_->getActionNameByIndex(actionId).empty() ? nullptr : SkeletonAnimation::createWithData(data_);
    addChild(skeleton_);
    setFlippedX(isFlippedX());
    play(0);
}

bool SpineAniPlayer::play(int track) {
    const bool loop = playState_ != AniPlayState::Once;
    const bool started = skeleton_ && skeleton_->setAnimation(track, data_->getActionNameByIndex(actionId_), loop);
    // A negative action id also starts nothing, but isn't reported as missing.
    if (!started && actionId_ >= 0) {
        engine::MissingAssets::instance().report(fmt::format("{}/{}", data_->getName(), actionId_),
                                                 "no such animation");
    }
    // A loop that fails to start owes nothing, as it would have had no end to report.
    owesPlayOver_ = !started && !loop;
    playOver_ = false;
    return started;
}

// The copy shares the loaded data but gets a node of its own and starts the action from its
// beginning.
BaseAniPlayer* SpineAniPlayer::clone() const {
    return engine::make<SpineAniPlayer>(data_, actionId_, playState_);
}

void SpineAniPlayer::resetAnimation(const AnimationID& id) {
    auto data = AnimationCache::instance().getSpineAnimationDataBy(id.classId);
    // A class whose skeleton can't be loaded leaves the current one playing.
    if (!data) return;
    // The cache shares one object per file name, so equal pointers mean the same skeleton and the
    // node can stay. An empty player has no node to keep and goes through init even for the same
    // data.
    if (data == data_ && skeleton_) {
        playState_ = id.playState;
        return setActionID(id.actionId);
    }
    if (skeleton_) {
        skeleton_->setPlaying(false);
        retire(*skeleton_);
    }
    init(std::move(data), id.actionId, id.playState);
}

// Without force, asking for the current action changes nothing, so a running animation isn't
// restarted. An action that can't start still becomes the current one, but the content size stays
// as it was.
void SpineAniPlayer::setActionID(int action, bool force, int track) {
    if (!force && action == actionId_) return;
    actionId_ = action;
    if (!play(track)) return;
    // An animation too short for the head start must complete in a tick, when its listener is in place.
    if (skeleton_->getCurrent(track)->duration() > kHeadStart * getPlayRate()) skeleton_->advance(kHeadStart);
    // The content size follows the action's collision box, so it is set anew at each change of
    // action.
    setContentSize(getCollisionBox().size());
    if (skeleton_) skeleton_->setContentSize(getContentSize());
}

int SpineAniPlayer::getActionCount() const {
    return data_->getActionCount();
}

// The state is stored first because play takes the looping from it. Once then installs a play-over
// function that only sets playOver_, so a caller with a function of its own has to set it after
// this call.
void SpineAniPlayer::setPlayState(AniPlayState state, bool /*restart*/) {
    playState_ = state;
    setActionID(actionId_);
    if (state == AniPlayState::Once) setPlayOverFunction(liveness().guard([this] { playOver_ = true; }));
}

void SpineAniPlayer::setPlayOverFunction(PlayOverFunction function) {
    BaseAniPlayer::setPlayOverFunction(std::move(function));
    // The listener looks up the stored function when it fires instead of capturing it. It does
    // capture this, hence the guard.
    if (skeleton_) skeleton_->setCompleteListener(liveness().guard([this](TrackEntry*) { callPlayOverFunction(); }));
}

void SpineAniPlayer::setEventNameListener(EventNameListener listener) {
    if (!skeleton_) return;
    // An empty listener clears the node's one; wrapped like the others, it would be called at the
    // next event.
    if (!listener) return skeleton_->setEventListener({});
    skeleton_->setEventListener([listener](TrackEntry*, const SkeletonEvent* event) { listener(event->name()); });
}

void SpineAniPlayer::breakTrack(int track) {
    if (skeleton_) skeleton_->breakTrack(track);
}

void SpineAniPlayer::setPlayRate(float rate) {
    BaseAniPlayer::setPlayRate(rate);
    if (skeleton_) skeleton_->setTimeScale(rate);
}

void SpineAniPlayer::setFlippedX(bool flipped) {
    BaseAniPlayer::setFlippedX(flipped);
    // Only the sign changes, and only if it differs, so repeated calls are harmless: a scale of
    // 0.5 flipped twice to true stays at -0.5.
    if (skeleton_ && flipped != (skeleton_->getScaleX() < 0)) skeleton_->setScaleX(-skeleton_->getScaleX());
}

void SpineAniPlayer::setCustomBlendFunc(const engine::BlendFunc& blend) {
    BaseAniPlayer::setCustomBlendFunc(blend);
    if (skeleton_) skeleton_->setBlendFunc(blend);
}

void SpineAniPlayer::setI18nFunc(ImageMapping /*mapping*/, const std::string& skin) {
    if (skeleton_ && !skin.empty()) skeleton_->setSkin(skin);
}

engine::ProgramState* SpineAniPlayer::getBaseGLProgramState() const {
    return skeleton_ ? skeleton_->getProgramState() : nullptr;
}

void SpineAniPlayer::setProgramState(engine::ProgramState* state) {
    if (skeleton_) skeleton_->setProgramState(state);
}

engine::Rect SpineAniPlayer::getCollisionBox() const {
    return data_->getCollisionBox(actionId_);
}

engine::Rect SpineAniPlayer::getAttackBox() const {
    return data_->getAttackBox(actionId_);
}

// Gives the corners of the bounding boxes now attached to slots, moved and scaled by the root bone
// without its rotation. With the root at (10, 0) and a scale of 2, the corner (3, 4) becomes (16,
// 8). An empty name takes them all.
std::vector<std::vector<engine::Vec2>> SpineAniPlayer::getCollisionPolygons(const std::string& name) {
    std::vector<std::vector<engine::Vec2>> polygons;
    if (!skeleton_) return polygons;
    const auto& skeleton = skeleton_->getSkeleton();
    const auto& root = skeleton.bones().front().local;
    const auto placement = engine::Transform::from({root.x, root.y}, 0, {root.scaleX, root.scaleY});
    for (const auto& slot : skeleton.slots()) {
        const auto* box = skeleton.attachmentOf(slot);
        if (!box || box->kind != engine::skeleton::Attachment::Kind::BoundingBox) continue;
        if (!name.empty() && skeleton.data().attachmentNames[slot.pose.attachment].name != name) continue;
        // emplace_back copies the corners, so the attachment's own stay unchanged.
        for (engine::Vec2& corner : polygons.emplace_back(box->corners)) corner = placement.apply(corner);
    }
    return polygons;
}

void SpineAniPlayer::onEnter() {
    scheduleUpdate(kUpdatePriority);
    BaseAniPlayer::onEnter();
}

void SpineAniPlayer::update(float /*seconds*/) {
    if (skeleton_) skeleton_->setPlaying(!isPausedByParent());
    // The debt is cleared before the call, because the function may start another action that
    // fails and owes an end again; clearing it afterwards would lose that one.
    if (std::exchange(owesPlayOver_, false)) callPlayOverFunction();
}

void SpineAniPlayer::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    // Set at each visit, so a held node gets its rate back without further calls, and a node fresh
    // from init gets it too. With holdTicks_ at 2, two visits set 0 and the third sets the play
    // rate.
    if (skeleton_) skeleton_->setTimeScale(holdTicks_ > 0 ? 0 : getPlayRate());
    if (holdTicks_ > 0) --holdTicks_;
    BaseAniPlayer::visit(renderer, parentToWorld);
}

}  // namespace cc
