#pragma once

#include <memory>
#include <string>

#include "component/animation/BaseAniPlayer.h"
#include "component/animation/SkeletonAnimation.h"

namespace cc {

/// Plays a skeleton's animations by their position in its ".sp" file. An action that the file lacks leaves the player
/// empty; a one-shot then reports its end on the next tick, so that nobody waits for ever.
class SpineAniPlayer : public BaseAniPlayer {
public:
    /// Null if the skeleton can't be loaded.
    static SpineAniPlayer* create(const std::string& fileName, const AnimationID& id);

    SpineAniPlayer(std::shared_ptr<SpineAnimationData> data, int actionId, AniPlayState state);

    /// For slot children, among other things. Null in an empty player.
    SkeletonAnimation* getSkeletonNode() const { return skeleton_; }

    AniPlayerType getPlayerType() const override { return AniPlayerType::Skeletal; }
    BaseAniPlayer* clone() const override;
    void resetAnimation(const AnimationID& id) override;
    void setActionID(int action, bool force = true, int track = 0) override;
    int getActionCount() const override;
    void setPlayState(AniPlayState state, bool restart = true) override;
    void setPlayOverFunction(PlayOverFunction function) override;
    void setEventNameListener(EventNameListener listener) override;
    void breakTrack(int track) override;
    void setPlayRate(float rate) override;
    void setFlippedX(bool flipped) override;
    void setCustomBlendFunc(const engine::BlendFunc& blend) override;
    void setI18nFunc(ImageMapping mapping, const std::string& skin) override;
    engine::ProgramState* getBaseGLProgramState() const override;
    void setProgramState(engine::ProgramState* state) override;
    engine::Rect getCollisionBox() const override;
    engine::Rect getAttackBox() const override;
    std::vector<std::vector<engine::Vec2>> getCollisionPolygons(const std::string& name = {}) override;

    void onEnter() override;
    void update(float seconds) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    void init(std::shared_ptr<SpineAnimationData> data, int actionId, AniPlayState state);
    bool play(int track);

    std::shared_ptr<SpineAnimationData> data_;
    engine::RefPtr<SkeletonAnimation> skeleton_;
    bool owesPlayOver_ = false;
};

}  // namespace cc
