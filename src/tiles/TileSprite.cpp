/*
 * Builds what a tile shows and offers the sounds, particles and extra skeletons that its steps
 * use. `init` stores the property and calls `initialize` first, because everything after it reads
 * the file names, skin and flags set there. A skeleton is preferred, and a sheet of quarters or a
 * single picture is tried only without one. Sizes are settled before the `layout` hook, so a kind
 * can place its own children around `middle()`.
 */
#include "tiles/TileSprite.h"

#include <fmt/format.h>

#include "component/animation/Spine.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "component/sound/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

constexpr engine::Size kCell{kCellSize, kCellSize};
constexpr int kEffectZOrder = 1;

bool hasNoSize(const engine::Node& node) {
    return node.getContentSize().width == 0 && node.getContentSize().height == 0;
}

// Scales both axes by the width alone, so the proportions stay: a picture two cells wide gets 0.5.
// A width of 1 or less keeps scale 1, which also avoids a division by zero.
void scaleToCellWidth(engine::Node& picture) {
    const float width = picture.getContentSize().width;
    picture.setScale(width > 1 ? kCellSize / width : 1);
}

// For level 3 it looks for "bubbles/<kind>/3.png" and then for "bubbles/<kind>.png". Level 0 goes
// straight to the second. The result is null if neither is there.
const engine::SpriteFrame* findPicture(const TileSprite::Property& property) {
    const auto& frames = engine::SpriteFrameCache::instance();
    const int kind = static_cast<int>(property.kind);
    const engine::SpriteFrame* ofLevel =
        property.level != 0 ? frames.getSpriteFrameByName(fmt::format("bubbles/{}/{}.png", kind, property.level))
                            : nullptr;
    return ofLevel ? ofLevel : frames.getSpriteFrameByName(fmt::format("bubbles/{}.png", kind));
}

}  // namespace

void TileSprite::init(const Property& property) {
    property_ = property;
    setCascadeOpacityEnabled(true);
    initialize();
    initSpAndLayout();
}

void TileSprite::initSpAndLayout() {
    initSpine();
    if (spine_) centre(*spine_);
    if (spine_ || initSprite()) layoutSprite();
    layoutSelf();
    layout();
}

// Does nothing for a kind that names no skeleton, which leaves `spine_` null and lets `initSprite`
// take over.
void TileSprite::initSpine() {
    if (spineFiles_.empty()) return;

    if (property_.bonus && spineFiles_.contains(State::Bonus)) spine_ = cc::Spine::create(spineFiles_[State::Bonus]);
    if (!spine_) {
        // Cleared on the fallback, so that `property_` tells which skeleton is really shown, and
        // clones ask for the same one.
        property_.bonus = false;
        spine_ = cc::Spine::create(spineFiles_[State::Normal]);
    }
    if (!skin_.empty()) setSkin(skin_);
    standAnimation();
}

bool TileSprite::initSprite() {
    // A loaded sheet gives no picture yet: the quarters appear with `seamlessWithLogic`. If
    // loading fails, `plistName_` is empty by now and the tile falls back to a single picture.
    if (!plistName_.empty() && loadSheet()) return false;

    const engine::SpriteFrame* picture = findPicture(property_);
    if (!picture) return false;
    (sprite_ ? sprite_.get() : this)->setSpriteFrame(picture);
    return true;
}

bool TileSprite::loadSheet() {
    auto& frames = engine::SpriteFrameCache::instance();
    const std::string path = "plist/" + plistName_ + ".plist";
    if (frames.isSpriteFramesWithFileLoaded(path)) return true;
    if (frames.addSpriteFramesWithFile(path)) {
        // Set only on the tile whose call added the sheet. Later tiles find it loaded and keep
        // false.
        sheetLoadedHere_ = true;
        return true;
    }
    engine::showMessageBox(path, "File Not Find!");
    plistName_.clear();
    return false;
}

void TileSprite::centre(Node& child) {
    // The size has to be set first, because `middle()` is computed from it and would otherwise be
    // the origin.
    if (hasNoSize(*this)) setContentSize(kCell);
    if (!child.getParent()) addChild(&child);
    child.setPosition(middle());
}

void TileSprite::layoutSprite() {
    if (!sprite_) return;
    centre(*sprite_);
    if (scaleToCell_) scaleToCellWidth(*sprite_);
}

// A tile with a picture of its own is scaled to the cell; one without gets the cell's size, unless
// it has a size already.
void TileSprite::layoutSelf() {
    if (getTexture()) {
        if (scaleToCell_) scaleToCellWidth(*this);
    } else if (hasNoSize(*this)) {
        setContentSize(kCell);
    }
}

void TileSprite::setPosition(engine::Vec2 position) {
    // Read before the base class overwrites it.
    previousPosition_ = getPosition();
    Sprite::setPosition(position);
}

// The name is kept even without a skeleton, and `initSpine` applies it once there is one.
void TileSprite::setSkin(std::string skin) {
    skin_ = std::move(skin);
    if (spine_) spine_->setSkin(skin_);
}

void TileSprite::playLoop(std::string_view animation, int track) {
    if (spine_) spine_->setAnimation(track, animation, true);
}

bool TileSprite::addSlotChild(Node* child) {
    return spine_ && spine_->addSlotChild(kDefaultSlot, child);
}

engine::Node* TileSprite::shiftSlotChild(Cleanup cleanup) {
    return spine_ ? spine_->shiftSlotChild(kDefaultSlot, cleanup) : nullptr;
}

cc::ParticleGroup* TileSprite::addParticle(const std::string& name, Node* parent, int z, Done done) {
    cc::ParticleGroup* group = cc::ExtendParticleDataManager::instance().createParticleGroupByName(name);
    if (!group) return nullptr;

    if (!parent) parent = this;
    // A position is in the parent's space: the tile's middle for its own child, the tile's
    // position for a sibling. Any other parent leaves the group where it was created.
    if (parent == this) group->setPosition(middle());
    if (parent == getParent()) group->setPosition(getPosition());
    if (done) group->setFinishedCallback([done = std::move(done)](cc::ParticleGroup*) { done(); });
    parent->addChild(group, z);
    return group;
}

cc::ParticleGroup* TileSprite::addParticle(State key, Node* parent, int z, Done done) {
    const auto name = particles_.find(key);
    return name != particles_.end() ? addParticle(name->second, parent, z, std::move(done)) : nullptr;
}

void TileSprite::playSound(const std::string& file) {
    cc::SoundManager::instance().playSound(file);
}

void TileSprite::playSound(State key) const {
    if (const auto file = sounds_.find(key); file != sounds_.end()) playSound(file->second);
}

cc::Spine* TileSprite::playAnimationEffect(const std::string& file, std::string_view animation, Done done, float keep) {
    cc::Spine* effect = cc::Spine::create(file);
    if (!effect) {
        // Called here too, so a step that waits for the effect does not hang when the file is
        // missing.
        if (done) done();
        return nullptr;
    }
    effect->setAnimation(0, animation, false);
    effect->setPosition(middle());
    // `done` runs before the effect goes. A positive `keep` removes it after that many seconds, 0
    // at once, and a negative value such as `kKeepForever` leaves it in place.
    effect->setCompleteListener([effect, done = std::move(done), keep](cc::TrackEntry*) {
        if (done) done();
        if (keep > 0) effect->runAction(engine::act::sequence({engine::act::delay(keep), engine::act::removeSelf()}));
        if (keep == 0) effect->removeFromParent();
    });
    addChild(effect, kEffectZOrder);
    return effect;
}
