/*
 * Plays an action by counting ticks on the present frame and laying that frame's parts out on a
 * row of sprites, one for each layer. Changes of frame, suit, flip or blend only set
 * needsRefresh_; the next step, reached from update or visit, shows the frame and then advances
 * the count. The animation data is shared and read-only, so clones use the same copy, and a change
 * of file replaces the data and the sprites together.
 */
#include "component/animation/ClipAniPlayer.h"

#include <algorithm>
#include <array>

#include "component/ShaderManager.h"
#include "component/animation/SpriteEx.h"
#include "component/cache/AnimationCache.h"
#include "component/resources/EncryptManager.h"
#include "component/scene/SceneCommonDataManager.h"
#include "component/sound/SoundManager.h"
#include "engine/base/Post.h"
#include "engine/nodes/DrawNode.h"

namespace cc {
namespace {

// Above the part sprites, whose z order is their layer number.
constexpr int kOutlineZ = 1000;
constexpr engine::Rgba kCollisionColor{0, 255, 0};
constexpr engine::Rgba kAttackColor{255, 0, 0};

// How a sprite is mirrored and turned, in degrees, to show a part. Sideways marks the quarter
// turns, which exchange width and height.
struct Orientation {
    bool mirrored;
    float rotation;
    bool isSideways;
};

/// By AnimationData::Turn.
constexpr std::array<Orientation, 8> kOrientations = {{{false, 0, false},
                                                       {false, 270, true},
                                                       {false, 180, false},
                                                       {false, 90, true},
                                                       {true, 0, false},
                                                       {true, 180, false},
                                                       {true, 90, true},
                                                       {true, 270, true}}};

bool hasArea(const engine::Rect& box) {
    return box.width > 0 && box.height > 0;
}

}  // namespace

ClipAniPlayer* ClipAniPlayer::create(const std::string& fileName, const AnimationID& id) {
    auto data = AnimationCache::instance().getAnimationDataBy(fileName);
    return data ? engine::make<ClipAniPlayer>(std::move(data), id) : nullptr;
}

ClipAniPlayer::ClipAniPlayer(std::shared_ptr<const AnimationData> data, const AnimationID& id)
    : data_(std::move(data)) {
    setSelfUpdate(id.selfUpdate);
    start(id);
    makeSprites();
}

ClipAniPlayer::~ClipAniPlayer() = default;

void ClipAniPlayer::start(const AnimationID& id) {
    playState_ = id.playState;
    // Must be set before setActionID, which goes to the first or the last frame depending on it.
    playType_ = id.playType;
    setActionID(id.actionId);
    // Frame 0 means "from the beginning", which for a clip that plays backwards is its last frame.
    if (id.sequenceId > 0 && id.sequenceId < getSequenceCount()) setSequenceID(id.sequenceId);
}

// Replaces all the sprites, since another file may need a different number of layers. The new ones
// take over the present shader program.
void ClipAniPlayer::makeSprites() {
    for (SpriteEx* sprite : sprites_) sprite->removeFromParent();
    sprites_.resize(data_->getMaxLayers());
    int layer = 0;
    for (auto& sprite : sprites_) {
        sprite = engine::make<SpriteEx>();
        sprite->setProgramState(program_);
        addChild(sprite, layer++);
    }
}

BaseAniPlayer* ClipAniPlayer::clone() const {
    const AnimationID id{
        .actionId = actionId_, .selfUpdate = selfUpdate_, .playState = playState_, .playType = playType_};
    auto* copy = engine::make<ClipAniPlayer>(data_, id);
    // The copy begins this frame afresh, with its tick count at zero. Suits and transform are
    // copied below, but not callbacks, blend, image mapping or shader program.
    copy->setSequenceID(frame_);
    copy->setFlippedX(isFlippedX());
    copy->setRotation(getRotation());
    copy->setScaleXY(getScaleXY());
    copy->suits_ = suits_;
    return copy;
}

void ClipAniPlayer::resetAnimation(const AnimationID& id) {
    auto data = AnimationCache::instance().getAnimationDataBy(id.classId);
    if (!data) return;
    // Drops a change of file that is still waiting. If B was asked for and then the present file A
    // in the same tick, A restarts at once and B never appears. A file that fails to load returns
    // earlier and leaves the waiting change in place.
    pendingReset_.revoke();
    if (data == data_) return start(id);
    // Put off because the caller may be a play-over callback in the middle of a step, which goes
    // on to use data_ and the sprites.
    engine::post(pendingReset_.guard([this, data, id] {
        data_ = data;
        start(id);
        makeSprites();
    }));
}

void ClipAniPlayer::setActionID(int action, bool force, int /*track*/) {
    if (!force && action == actionId_) return;
    actionId_ = action;
    autoSetSequenceID();
}

void ClipAniPlayer::setPlayState(AniPlayState state, bool restart) {
    playState_ = state;
    playOver_ = false;
    needsRefresh_ = true;
    // Without a restart the frame and its tick count stay, so a one-shot that ended on its last
    // frame and is set to loop goes on from there to frame 0.
    if (restart) autoSetSequenceID();
}

void ClipAniPlayer::setPlayType(AniPlayType type, bool restart) {
    playType_ = type;
    setPlayState(playState_, restart);
}

// Gives the frame its full number of ticks again and clears the over flag, so that a one-shot can
// end once more.
void ClipAniPlayer::setSequenceID(int frame) {
    frame_ = frame;
    ticksOnFrame_ = 0;
    playOver_ = false;
    needsRefresh_ = true;
}

void ClipAniPlayer::autoSetSequenceID() {
    // The lower bound of 0 covers an action without frames, where the count less one would be -1.
    setSequenceID(playType_ == AniPlayType::Forward ? 0 : std::max(getSequenceCount() - 1, 0));
}

void ClipAniPlayer::setSuitChange(int image, int suit) {
    suits_[image] = std::max(suit, kNoSuit);
    needsRefresh_ = true;
}

int ClipAniPlayer::getSuitChangeID(int image) const {
    const auto found = suits_.find(image);
    return found == suits_.end() ? kNoSuit : found->second;
}

void ClipAniPlayer::clearSuitChangeData() {
    suits_.clear();
    needsRefresh_ = true;
}

void ClipAniPlayer::setFlippedX(bool flipped) {
    // A refresh runs the whole of showFrame, including the frame's sound, so setting the same flip
    // again does not ask for one.
    if (flipped != isFlippedX()) needsRefresh_ = true;
    BaseAniPlayer::setFlippedX(flipped);
}

void ClipAniPlayer::setCustomBlendFunc(const engine::BlendFunc& blend) {
    BaseAniPlayer::setCustomBlendFunc(blend);
    needsRefresh_ = true;
}

void ClipAniPlayer::setI18nFunc(ImageMapping mapping, const std::string& /*skin*/) {
    mapImage_ = std::move(mapping);
}

void ClipAniPlayer::setProgramState(engine::ProgramState* state) {
    // Kept as well as handed out, so that makeSprites can give it to sprites made later.
    program_ = state;
    for (SpriteEx* sprite : sprites_) sprite->setProgramState(state);
}

void ClipAniPlayer::setUseCustomFSHShader(const std::string& name) {
    setProgramState(name.empty() ? nullptr : ShaderManager::instance().getOrCreateWithGLProgram(name));
}

void ClipAniPlayer::setUniform(const std::string& name, engine::ProgramState::Uniform value) {
    if (program_) program_->setUniform(name, std::move(value));
}

int ClipAniPlayer::getGoAttackSequenceFrame() const {
    if (hasArea(getAttackBox())) return 0;
    // Starts below zero to take off the ticks already spent. With 2 ticks spent on a frame of 4,
    // then a frame of 3, then the attack, the result is -2 + 4 + 3 = 5. The search goes forward to
    // the end of the action and does not wrap.
    int ticks = -ticksOnFrame_;
    for (int frame = frame_; frame < getSequenceCount(); ++frame) {
        if (hasArea(data_->getAttackBox(actionId_, frame))) return ticks;
        ticks += data_->getFrame(actionId_, frame).ticks;
    }
    return kNoAttack;
}

void ClipAniPlayer::setShowCustomZoneBox(int id, bool shown, engine::Rgba color) {
    shownZones_[id] = color;
    if (!shown) shownZones_.erase(id);
}

// This and visit test selfUpdate_ in opposite ways, so only one of them drives the clip at a time.
void ClipAniPlayer::update(float /*seconds*/) {
    if (!selfUpdate_ && !isPausedByParent()) step();
}

void ClipAniPlayer::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    // Steps before the traversal goes on, so that the sprites already hold the frame when they are
    // visited.
    if (selfUpdate_ && isVisible()) step();
    BaseAniPlayer::visit(renderer, parentToWorld);
}

void ClipAniPlayer::step() {
    // Showing comes before advancing, so a frame that advance selects appears on the next step.
    if (std::exchange(needsRefresh_, false)) showFrame();
    advance();
    // Also runs while the boxes are off if the outline node exists, to wipe what was drawn last.
    if (showsBoxes_ || outlines_) drawOutlines();
}

void ClipAniPlayer::advance() {
    if (playState_ == AniPlayState::Stopped) return finish();
    // A frame of 3 ticks with a hold of 2 ends on its fifth step. The hold is then used up and
    // does not apply to the next frame.
    if (++ticksOnFrame_ < currentFrame().ticks + holdTicks_) return;
    ticksOnFrame_ = 0;
    holdTicks_ = 0;

    const int count = getSequenceCount();
    const int next = frame_ + (playType_ == AniPlayType::Forward ? 1 : -1);
    const bool isPastEnd = next < 0 || next >= count;
    if (isPastEnd && playState_ == AniPlayState::Once) {
        // A finished one-shot stays on its last frame and comes by here again and again; the flag
        // keeps it from finishing twice.
        if (!playOver_) finish();
    } else if (count > 1) {
        // With 4 frames, forward from 3 gives 4 % 4 = 0, and backward from 0 gives -1, which
        // becomes 3.
        frame_ = next < 0 ? count - 1 : next % count;
        needsRefresh_ = true;
    }
}

void ClipAniPlayer::finish() {
    // Set before the callback, which may start the clip again and so clear the flag; setting it
    // afterwards would undo that.
    playOver_ = true;
    callPlayOverFunction();
}

void ClipAniPlayer::showFrame() {
    const AnimationData::Frame& frame = currentFrame();
    if (playsSounds_ && frame.soundId >= 0) SoundManager::instance().playSound(frame.soundId);
    const auto parts = data_->getParts(frame);
    for (std::size_t layer = 0; layer < sprites_.size(); ++layer) {
        // A frame with fewer parts than the file's deepest one leaves sprites over, which are
        // hidden.
        sprites_[layer]->setVisible(layer < parts.size());
        if (layer < parts.size()) showPart(*sprites_[layer], parts[layer]);
    }
}

void ClipAniPlayer::showPart(SpriteEx& sprite, const AnimationData::Part& part) const {
    const AnimationData::Module& module = data_->getModule(part);
    const std::string path = imagePathOf(module);
    sprite.setTexture(EncryptManager::instance().addPackedOrPlainImage(path));
    sprite.setTextureRect(module.rect);
    const bool isAdditive = SceneCommonDataManager::instance().isImageNeedBlendAdditive(path);
    // An image marked as additive stays so whatever custom blend is set; the premultiplied blend
    // is used only if there is neither.
    sprite.setBlendFunc(isAdditive ? engine::kBlendAdditive : customBlend_.value_or(engine::kBlendPremultiplied));

    const AnimationData::Effect effect = data_->getEffect(part);
    sprite.setColor(effect.color.color());
    sprite.setOpacity(effect.color.a);

    // Flipping the player mirrors each part about the player's own vertical axis.
    const Orientation orientation = kOrientations[static_cast<std::size_t>(part.turn)];
    // Swaps the axes for quarter turns: a 30 by 10 image on its side covers 10 by 30. The scale is
    // swapped too, because a sprite is scaled along its own axes before it is turned.
    const auto upright = [&](engine::Vec2 extent) {
        return orientation.isSideways ? engine::Vec2(extent.y, extent.x) : extent;
    };
    const engine::Vec2 size = upright(module.rect.size().toVec2());
    const float side = isFlippedX() ? -1 : 1;
    // Mirroring twice cancels out, so a mirrored part in a flipped player is drawn plain.
    sprite.setFlippedX(orientation.mirrored != isFlippedX());
    sprite.setRotation(side * (orientation.rotation + effect.rotation));
    sprite.setScaleXY(upright(effect.scale));
    // The position is the part's centre, with y pointing up. A top left of (10, 40) and a size of
    // 30 by 20 give (25, 30), or (-25, 30) when flipped.
    sprite.setPosition({side * (part.topLeft.x + size.x / 2), part.topLeft.y - size.y / 2});
}

std::string ClipAniPlayer::imagePathOf(const AnimationData::Module& module) const {
    const AnimationData::Image& image = data_->getImage(module);
    const int suit = getSuitChangeID(static_cast<int>(module.image));
    // A suit number beyond the image's list falls back to the image itself. The language mapping
    // is applied last, to whichever path was chosen.
    const std::string& path =
        suit != kNoSuit && suit < std::ssize(image.suitPaths) ? image.suitPaths[suit] : image.path;
    return mapImage_ ? mapImage_(path) : path;
}

void ClipAniPlayer::drawOutlines() {
    if (!outlines_) {
        outlines_ = engine::DrawNode::create();
        addChild(outlines_, kOutlineZ);
    }
    // Cleared before the test below, so that switching the boxes off removes the old outlines.
    // Custom zones too are drawn only while the boxes are on.
    outlines_->clear();
    if (!showsBoxes_) return;
    outlines_->setScaleXY({isFlippedX() ? -1 : 1, -1});
    outlines_->drawRect(getCollisionBox(), kCollisionColor);
    outlines_->drawRect(getAttackBox(), kAttackColor);
    for (const auto& [id, color] : shownZones_) {
        // A zone that the present frame does not define is skipped, but stays registered for later
        // frames.
        if (const auto zone = getKeyFrameCustomZoneData(id)) outlines_->drawRect(*zone, color);
    }
}

}  // namespace cc
