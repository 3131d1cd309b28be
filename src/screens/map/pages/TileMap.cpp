/*
 * Builds a map page from a tiled map: buttons, their numbers, skeletons and particles become
 * children of the tiled map and so share its shift to the middle of the screen. Buttons are made
 * without levels; refreshAllButton numbers them later from an offset, which the lookups by level
 * subtract again. The camp is one skeleton, driven through animations in which the end of one
 * starts the next. A flag in the user's profile decides whether the arrival plays, and is cleared
 * when that is scheduled.
 */
#include "screens/map/pages/TileMap.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/LevelCatalogue.h"
#include "component/animation/Spine.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "component/particles/ParticleGroup.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Viewport.h"
#include "engine/tmx/TiledMap.h"
#include "player/profile/UserManager.h"
#include "screens/map/Steps.h"
#include "screens/map/pages/LevelButton.h"

namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr auto kButtonGroup = "object";
constexpr auto kSkeletonGroup = "adornment";
constexpr auto kParticleGroup = "adornment2";
/// Its points are measured from the left edge of the design screen, not of the page.
constexpr auto kSceneGroup = "object1";

// Buttons count down from 1999, so the first lies on top of the others and the numbers at 2000 lie
// over them all. Skeletons and particles cover both.
constexpr int kCampZ = 1000;
constexpr int kFirstButtonZ = 1999;
constexpr int kNumbersZ = 2000;
constexpr int kSkeletonZ = 5020;
constexpr int kParticleZ = 5030;

constexpr float kSecondsBeforeArrival = 0.5f;

/// See `LevelButton::drawNumber`.
class LevelNumbers : public engine::Node {
public:
    explicit LevelNumbers(const TileMap& page) : page_(page) {}

    void draw(engine::Renderer& renderer, const engine::Transform& /*toWorld*/) override {
        for (const LevelButton* button : page_.buttons()) button->drawNumber(renderer);
    }

private:
    const TileMap& page_;
};

std::string nameOf(const engine::TmxObject& object) {
    const std::string property = object.property("name");
    return property.empty() ? object.name : property;
}

/// Closes in on the camp, drifts across it, and draws back to where it began.
engine::Action* arrivalPan() {
    constexpr float kZoom = 1.2f;
    constexpr Vec2 kCloseIn{-100, -100};
    constexpr Vec2 kDrift{-80, 0};
    constexpr float kBeat = 1;
    constexpr float kLongBeat = 1.5f;
    const auto move = [](float seconds, float scale, Vec2 offset) {
        return act::ease(engine::Ease::SineInOut,
                         act::spawn({act::scaleTo(seconds, scale), act::moveBy(seconds, offset)}));
    };
    // The offsets cancel out: (-100, -100) and (-80, 0) are undone by (180, 80). The last scale is
    // absolute, so the node has to start at scale 1 to end as it began.
    return act::sequence({move(kBeat, kZoom, kCloseIn), act::delay(kBeat), move(kLongBeat, kZoom, kDrift),
                          act::delay(kBeat), move(kLongBeat, 1, -(kCloseIn + kDrift))});
}

std::string campAfter(int level) {
    return fmt::format("guide_0{}_stand", level);
}

}  // namespace

TileMap::TileMap(std::string fileName, bool skipButtons) : fileName_(std::move(fileName)), skipButtons_(skipButtons) {}

bool TileMap::init() {
    tiledMap_ = engine::TiledMap::create(fileName_);
    if (!tiledMap_) return false;
    // getContentSize reads tiledMap_, so this has to follow its creation. A page 1000 wide on a
    // visible width of 720 goes to x = -140.
    tiledMap_->setPositionX((engine::Viewport::instance().getVisibleSize().width - getContentSize().width) / 2);
    addChild(tiledMap_);
    if (!skipButtons_) addButtons();
    addDecorations();
    return true;
}

engine::Size TileMap::getContentSize() const {
    return tiledMap_ ? tiledMap_->getContentSize() : engine::Size{};
}

engine::Node& TileMap::getTiledMap() const {
    return *tiledMap_;
}

const std::vector<engine::TmxObject>& TileMap::objectsOf(const std::string& group) const {
    const engine::TmxMap& map = tiledMap_->getMap();
    if (std::ranges::find(map.layers, group, &engine::TmxLayer::name) == map.layers.end())
        engine::logWarning("{} has no object group \"{}\"", fileName_, group);
    return map.objects(group);
}

Vec2 TileMap::getAnimationPosInTileMap(const std::string& group, const std::string& objectName) const {
    const engine::TmxObject* object = tiledMap_->getMap().findObject(group, objectName);
    if (!object) {
        engine::logWarning("{} has no object \"{}\" in the group \"{}\"", fileName_, objectName, group);
        return getContentSize().centre();
    }
    Vec2 point = object->bounds.centre();
    if (group == kSceneGroup)
        point.x += (engine::Viewport::instance().getDesignSize().width - getContentSize().width) / 2;
    return point;
}

void TileMap::addButtons() {
    for (const engine::TmxObject& object : objectsOf(kButtonGroup)) {
        auto* button = LevelButton::create();
        if (!button) continue;
        // Taken from the list, not from the object's place in its group, so that a button that
        // could not be made leaves no gap in the levels.
        const int index = static_cast<int>(buttons_.size());
        button->setPosition(object.bounds.centre());
        tiledMap_->addChild(button, kFirstButtonZ - index, index + 1);
        buttons_.push_back(button);
    }
    tiledMap_->addChild(engine::make<LevelNumbers>(*this), kNumbersZ);
}

void TileMap::addDecorations() {
    for (const engine::TmxObject& object : objectsOf(kSkeletonGroup)) {
        auto* skeleton = cc::Spine::create(nameOf(object));
        if (!skeleton) continue;
        mapSteps::loop(skeleton, object.property("animation"));
        skeleton->setPosition(object.bounds.centre());
        tiledMap_->addChild(skeleton, kSkeletonZ);
    }
    const auto& particles = cc::ExtendParticleDataManager::instance();
    for (const engine::TmxObject& object : objectsOf(kParticleGroup))
        tiledMap_->addChild(particles.createParticleGroupByName(nameOf(object), object.bounds.centre()), kParticleZ);
}

void TileMap::refreshAllButton(int offset) {
    if (levelOffset_ == offset) return;
    // Stored before the loop, which counts `offset` up. The member starts out empty, so that a
    // first call with 0 still numbers the buttons 1, 2, 3.
    levelOffset_ = offset;
    for (LevelButton* button : buttons_) button->setLevel(++offset);
}

LevelButton* TileMap::getButtonWithLevel(int level) const {
    if (!levelOffset_) return nullptr;
    // With offset 20 the first button shows 21, so level 23 gives index 2. Level 20 gives -1,
    // which the range check turns away.
    const int index = level - *levelOffset_ - 1;
    return index >= 0 && index < std::ssize(buttons_) ? buttons_[index] : nullptr;
}

Vec2 TileMap::getButtonPositionWithLevel(int level) const {
    const LevelButton* button = getButtonWithLevel(level);
    // Buttons lie in the tiled map's space, which init shifted within the page, so that shift is
    // added.
    return tiledMap_->getPosition() + (button ? button->getPosition() : getContentSize().centre());
}

// The camp.

void TileMap::addTeachingAnimationInFirstMap() {
    teachSpine_ = cc::Spine::create("teachingchapter");
    if (!teachSpine_) return;
    teachSpine_->setPosition(getAnimationPosInTileMap(kSceneGroup, "scene_guide"));
    tiledMap_->addChild(teachSpine_, kCampZ);
    // The overload with a step clears this flag, so this one has to run first to pick the first
    // visit's empty camp.
    const bool isFirstVisit = UserManager::instance().userRef().isFirstTimeEnterMapCover;
    mapSteps::loop(teachSpine_, isFirstVisit ? "guide_empty_02" : "guide_empty");
}

void TileMap::addTeachingAnimationInFirstMap(int step, std::function<void()> done) {
    auto& user = UserManager::instance();
    if (user.userRef().isFirstTimeEnterMapCover) {
        user.setIsFirstTimeEnterMapCover(false);
        const auto arrive = act::call([this, done = std::move(done)] { playArrival(done); });
        // The pan moves the parent and not this page, so the page must already have one. The
        // arrival starts together with the pan, after half a second.
        getParent()->runAction(act::sequence({act::delay(kSecondsBeforeArrival), act::spawn({arrivalPan(), arrive})}));
        return;
    }
    // The early return below calls `done` unchecked, and an empty std::function would throw.
    if (!done) done = [] {};
    // Past the last step the camp has nothing more to show.
    if (step > LevelCatalogue::kTeachingLevelCount) return done();
    // Level `step` is still to be won, so the camp stands as the level before left it: step 3
    // loops "guide_02_stand".
    mapSteps::loop(teachSpine_, campAfter(step - 1), std::move(done));
}

void TileMap::playArrival(std::function<void()> done) {
    mapSteps::playOnce(teachSpine_, "guide_00", [this, done = std::move(done)] {
        // `done` below does not wait for "guide_01" to end. The empty lambda is needed because
        // this method calls its callback unchecked.
        playTeachingAnimationInFirstMap(1, [] {});
        if (done) done();
    });
}

void TileMap::playTeachingAnimationInFirstMap(int step, std::function<void()> done) {
    mapSteps::playOnce(teachSpine_, fmt::format("guide_0{}", step), [this, step, done = std::move(done)] {
        // The last step goes on to "guide_06" and ends in the loop that later visits start with.
        // An earlier one, say 2, goes from "guide_02" to "guide_02_stand".
        if (step == LevelCatalogue::kTeachingLevelCount) {
            return mapSteps::playOnce(teachSpine_, "guide_06", [this, done] {
                mapSteps::loop(teachSpine_, "guide_empty");
                done();
            });
        }
        mapSteps::loop(teachSpine_, campAfter(step));
        done();
    });
}
