#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "tiles/ItemSpriteType.h"
#include "tiles/TileAnimation.h"

namespace cc {
class ParticleGroup;
class Spine;
}  // namespace cc

/// The look of one layer of one cell: a piece, a special, a blocker, a floor or a mechanism. It shows a skeleton or,
/// failing that, the picture "bubbles/<kind>/<level>.png" or "bubbles/<kind>.png".
///
/// Callers do not name animations. They queue a step (`show`, `broken`, ...), and the class of the tile's kind decides
/// what it plays. Steps play one after another, and then the tile goes back to its idle loop. Every step ends and runs
/// its callbacks: one that the kind has nothing to show for does so at once, before the queueing call returns.
///
/// A kind names its assets in `initialize`, overrides `playStep` and `standAnimation`, and has a row in
/// TileFactory.cpp:
///
///     TileSprite::Step TileLocker::playStep(Animation& step) {
///         return step.state == State::Broken ? playOnce("dead_01") : Step::Over;
///     }
class TileSprite : public engine::Sprite {
public:
    using Animation = TileAnimation;
    using State = TileState;
    using Done = std::function<void()>;

    struct Property {
        TileConst kind = TileConst::None;
        int level = 0;       ///< A level, or the colour of a kind that is drawn in six.
        bool bonus = false;  ///< Prefer the bonus skeleton.
        std::vector<int> params = {};
    };

    /// The slot in which a chest or a dandelion carries the item's sprite.
    static constexpr std::string_view kDefaultSlot = "yuansu";

    // Making (TileFactory.cpp). `None` and `Nothing` give null; a kind without a class gives a plain picture.

    static TileSprite* create(const Property& property);
    static TileSprite* create(TileConst kind, std::vector<int> params = {});
    static TileSprite* create(TileConst kind, Colour colour, std::vector<int> params = {});
    /// The sprite of a movable item. Null for any layer but the item's, and for a piece without a colour.
    static TileSprite* create(ItemSpriteType layer, const GameItemData& item);

    /// An idle copy without a parent, at the same place, z-order and moment of its loop, with copies of the tiles in
    /// its slot.
    TileSprite* clone() const { return clone(property_); }
    TileSprite* clone(const Property& property) const;
    TileSprite* clone(bool bonus) const;

    /// Called once the sprite is in its cell.
    virtual void initWithLogic(IntCoord /*cell*/, TileStage& /*stage*/) {}

    // Steps.

    void show(const Animation& step = {}) { addAnimation(State::Show, step); }
    void broken(const Animation& step = {}) { addAnimation(State::Broken, step); }
    void bomb(const Animation& step = {}) { addAnimation(State::Bomb, step); }
    void recover(const Animation& step = {}) { addAnimation(State::Recover, step); }
    void active(const Animation& step = {}) { addAnimation(State::Active, step); }
    void sleep(const Animation& step = {}) { addAnimation(State::Sleep, step); }
    void color(const Animation& step) { addAnimation(State::Color, step); }
    void addAnimation(State state, Animation step);
    /// No step is playing or waiting.
    bool isIdle() const { return animations_.empty(); }

    // What it shows.

    const Property& getProperty() const { return property_; }
    TileConst getKind() const { return property_.kind; }
    /// Of a kind that is drawn in six colours.
    Colour getColour() const { return static_cast<Colour>(property_.level); }
    virtual int getLevel() const { return 0; }
    virtual int getMaxLevel() const { return 0; }
    virtual void setLevel(int /*level*/) {}
    /// Null for a picture.
    cc::Spine* getSpine() const { return spine_; }

    /// To be added to the z-order of its layer.
    int getLocalZOrderOffset() const { return localZOrderOffset_; }
    /// Its z-order on the board node when it is lifted out of its cell to go off.
    int getBoardZOrder() const { return boardZOrder_; }
    bool isSheetLoadedHere() const { return sheetLoadedHere_; }

    void setPosition(engine::Vec2 position) override;

    // What it carries. Without a skeleton these give false and null.

    bool addSlotChild(Node* child);
    Node* shiftSlotChild(Cleanup cleanup);

    // Effects. What is missing gives null and shows nothing.

    /// On the tile's middle if `parent` is null, the tile or the tile's parent; else at the parent's origin.
    cc::ParticleGroup* addParticle(const std::string& name, Node* parent, int z, Done done = {});
    cc::ParticleGroup* addParticle(State key, Node* parent, int z, Done done = {});
    static void playSound(const std::string& file);
    void playSound(State key) const;
    /// Plays another skeleton once over the tile and calls `done`, also if it is missing. It goes `keep` seconds later.
    cc::Spine* playAnimationEffect(const std::string& file, std::string_view animation, Done done = {}, float keep = 0);
    static constexpr float kKeepForever = -1;

    // Floors that are drawn in quarters from a sheet (TileSeams.cpp). `extraCells` count as floors of the same kind.

    /// Picks the quarters that join this tile to its like around it.
    void seamlessWithLogic(IntCoord cell, TileStage& stage, const std::vector<IntCoord>& extraCells = {});
    /// Has the eight neighbours on a layer do so.
    void seamlessAroundWithLogic(IntCoord cell, TileStage& stage, ItemSpriteType layer,
                                 const std::vector<IntCoord>& extraCells = {});

protected:
    /// What became of one play of a step.
    enum class [[nodiscard]] Step{
        Playing,  ///< Something has started that will call a `continuation`.
        Over,     ///< There is nothing to wait for.
    };

    // What a kind overrides.

    /// Fills in the files, skin and flags below.
    virtual void initialize() {}
    virtual void initSpAndLayout();
    virtual void initSpine();
    /// Shows the picture of the present kind and level, or loads the sheet of quarters. True if it shows a picture.
    virtual bool initSprite();
    virtual void layout() {}
    /// Starts one play of the first step, whose `times` has been lowered already.
    virtual Step playStep(Animation& /*step*/) { return Step::Over; }
    /// Offered every step that would have to wait. True if it was taken into one that is queued.
    virtual bool mergeAnimation(const Animation& /*step*/) { return false; }
    /// Starts the idle loop.
    virtual void standAnimation() {}
    virtual bool hasBrotherAt(IntCoord /*cell*/, const TileStage& /*stage*/) const { return false; }

    // What a kind plays its steps with. `then` runs before the queue moves on.

    /// Plays an animation once. If the skeleton or the animation is missing, `then` runs now and the play is over.
    Step playOnce(std::string_view animation, Done then = {}, int track = 0);
    /// Plays an animation once and then a further part of the same step, `next`.
    Step playOnceBefore(std::string_view animation, std::function<Step()> next, int track = 0);
    Step playAction(engine::Action* action, Done then = {});
    Step delayPlayAnimation(float delay, Done then = {});
    /// Ends the present play when called. It does nothing if that play has ended otherwise, or the sprite has gone.
    Done continuation(Done then = {});
    /// These two do nothing without a skeleton.
    void playLoop(std::string_view animation, int track = 0);
    void setSkin(std::string skin);

    /// For `mergeAnimation`: adds a step in this state to the last one, if that is in it too and is not yet playing.
    bool mergeIntoWaiting(State state, const Animation& step);
    /// Forgets the step that is playing, with its callbacks.
    void dropAnimation();
    engine::Vec2 middle() const { return {getContentSize().width / 2, getContentSize().height / 2}; }

    Property property_;
    engine::RefPtr<cc::Spine> spine_;
    engine::RefPtr<Sprite> sprite_;  ///< If a kind sets it, it takes the pictures in the tile's place.
    bool scaleToCell_ = true;        ///< Pictures are scaled to the width of a cell.
    std::map<State, std::string> spineFiles_;
    std::map<State, std::string> particles_;
    std::map<State, std::string> sounds_;
    std::string skin_;
    std::string plistName_;  ///< The sheet of a floor that is drawn in quarters.

    /// Whether the tile leaves its parent when its last step was in one of `removeStates_`.
    bool removeWhenDone_ = false;
    std::set<State> removeStates_{State::Broken};
    int boardZOrder_ = 0;
    int localZOrderOffset_ = 0;

    std::deque<Animation> animations_;  ///< The first is playing.
    State currentState_ = State::None;  ///< Of the step that has just ended, while its callbacks run.
    engine::Vec2 previousPosition_{0, 0};

private:
    void init(const Property& property);
    bool loadSheet();
    void centre(Node& child);
    void layoutSprite();
    void layoutSelf();
    void showQuarter(std::size_t index, int picture);

    void playAnimation();
    void popAnimation();
    Done resumeWith(std::function<Step()> next);

    bool sheetLoadedHere_ = false;
    std::array<engine::RefPtr<Sprite>, 4> pavedPieces_;
    bool isPlaying_ = false;
    engine::Liveness play_;  ///< Revoked whenever a play ends.
};
