#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "component/animation/AnimationID.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {
class ProgramState;
}

namespace cc {

/// What the two kinds of player have in common; an AniPlayer holds one. What only frame clips can do (frames, suits,
/// key-frame data) is on ClipAniPlayer, and what only skeletons can do is on SpineAniPlayer.
class BaseAniPlayer : public engine::Node {
public:
    /// Called from inside the player's step: at the end of a one-shot, and of every cycle of a skeletal loop.
    using PlayOverFunction = std::function<void()>;
    using EventNameListener = std::function<void(const std::string& name)>;
    using ImageMapping = std::function<std::string(const std::string& path)>;

    /// A frame clip if there is one of that name, else a skeleton, else null. With a file name the class id is not
    /// used.
    static BaseAniPlayer* create(const AnimationID& id);
    static BaseAniPlayer* create(const std::string& fileName, const AnimationID& id);
    static AniPlayerType getPlayerType(const AnimationID& id);

    BaseAniPlayer();

    virtual AniPlayerType getPlayerType() const = 0;
    virtual BaseAniPlayer* clone() const = 0;
    /// Switches to another animation of the same kind. Nothing happens if its file can't be loaded.
    virtual void resetAnimation(const AnimationID& id) = 0;
    /// Starts the action again.
    void reset() { setActionID(actionId_); }

    /// Unless forced, the action that is playing plays on. Only skeletons have tracks.
    virtual void setActionID(int action, bool force = true, int track = 0) = 0;
    int getActionID() const { return actionId_; }
    virtual int getActionCount() const = 0;

    /// A skeleton always restarts, and `Once` discards its play-over function: set that afterwards.
    virtual void setPlayState(AniPlayState state, bool restart = true) = 0;
    AniPlayState getPlayState() const { return playState_; }
    bool isPlayOver() const { return playOver_; }
    virtual void setPlayOverFunction(PlayOverFunction function) { playOverFunction_ = std::move(function); }
    virtual void setEventNameListener(EventNameListener /*listener*/) {}
    virtual void breakTrack(int /*track*/) {}

    /// Skeletons only.
    virtual void setPlayRate(float rate) { playRate_ = rate; }
    float getPlayRate() const { return playRate_; }
    /// Holds the present frame or pose for that many more ticks.
    void setExDuration(int ticks) { holdTicks_ = ticks; }
    /// Whether a frame clip steps as it is traversed, or only when its owner calls `update`.
    void setSelfUpdate(bool selfUpdate) { selfUpdate_ = selfUpdate; }
    void setPauseWhenParentHidden(bool pause) { pausesWhenParentHidden_ = pause; }

    virtual void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    virtual void setCustomBlendFunc(const engine::BlendFunc& blend) { customBlend_ = blend; }
    /// For a language of its own, a frame clip maps its image paths and a skeleton takes a skin.
    virtual void setI18nFunc(ImageMapping mapping, const std::string& skin) = 0;
    virtual engine::ProgramState* getBaseGLProgramState() const { return nullptr; }
    virtual void setProgramState(engine::ProgramState* state) = 0;

    virtual engine::Rect getCollisionBox() const = 0;
    virtual engine::Rect getAttackBox() const = 0;
    /// The bounding-box attachments that are showing: all, or those of one name.
    virtual std::vector<std::vector<engine::Vec2>> getCollisionPolygons(const std::string& /*name*/ = {}) { return {}; }

protected:
    bool isPausedByParent() const { return pausesWhenParentHidden_ && getParent() && !getParent()->isVisible(); }
    void callPlayOverFunction();

    int actionId_ = 0;
    AniPlayState playState_ = AniPlayState::Loop;
    bool playOver_ = false;
    bool selfUpdate_ = true;
    int holdTicks_ = 0;
    std::optional<engine::BlendFunc> customBlend_;

private:
    PlayOverFunction playOverFunction_;
    float playRate_ = 1;
    bool flippedX_ = false;
    bool pausesWhenParentHidden_ = false;
};

}  // namespace cc
