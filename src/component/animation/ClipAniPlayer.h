#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "component/animation/BaseAniPlayer.h"
#include "component/cache/AnimationData.h"
#include "engine/render/ProgramState.h"

namespace engine {
class DrawNode;
}

namespace cc {

class SpriteEx;

/// Plays the frame clips of an ".actor" file. It counts ticks, not seconds: it takes one step each time it is
/// traversed or, with self update off, each time its owner calls `update`.
class ClipAniPlayer : public BaseAniPlayer {
public:
    static constexpr int kNoSuit = -1;

    /// Null if the file can't be loaded.
    static ClipAniPlayer* create(const std::string& fileName, const AnimationID& id);

    ClipAniPlayer(std::shared_ptr<const AnimationData> data, const AnimationID& id);
    ~ClipAniPlayer() override;

    AniPlayerType getPlayerType() const override { return AniPlayerType::Clip; }
    BaseAniPlayer* clone() const override;
    /// A change of file takes effect on the next tick, unless another reset comes first.
    void resetAnimation(const AnimationID& id) override;
    void setActionID(int action, bool force = true, int track = 0) override;
    int getActionCount() const override { return data_->getActionCount(); }
    void setPlayState(AniPlayState state, bool restart = true) override;
    void setPlayType(AniPlayType type, bool restart = true);

    /// The frame within the action.
    void setSequenceID(int frame);
    int getSequenceID() const { return frame_; }
    /// Goes to the first frame, or the last when playing backwards.
    void autoSetSequenceID();
    int getSequenceCount() const { return data_->getFrameCount(actionId_); }
    int getSequenceCount(int action) const { return data_->getFrameCount(action); }

    /// Shows one of an image's suits in its place; a negative suit brings the image back.
    void setSuitChange(int image, int suit);
    int getSuitChangeID(int image) const;
    void clearSuitChangeData();

    void setEnablePlaySound(bool enabled) { playsSounds_ = enabled; }
    void setFlippedX(bool flipped) override;
    void setCustomBlendFunc(const engine::BlendFunc& blend) override;
    void setI18nFunc(ImageMapping mapping, const std::string& skin) override;
    void setProgramState(engine::ProgramState* state) override;
    /// Draws with the fragment shader in that file.
    void setUseCustomFSHShader(const std::string& name);
    /// Sets a uniform of the program that one of the two above has set.
    void setUniform(const std::string& name, engine::ProgramState::Uniform value);

    // The present frame's data; `getData()` has that of any other.
    const AnimationData& getData() const { return *data_; }
    bool isKeyFrameDataNeedToDeal() const { return currentFrame().hasKeyData(); }
    std::optional<int> getKeyFrameBaseData(int type) const {
        return data_->getKeyFrameBaseData(actionId_, frame_, type);
    }
    std::optional<int> getKeyFrameCustomData(int id) const {
        return data_->getKeyFrameCustomData(actionId_, frame_, id);
    }
    std::optional<engine::Rect> getKeyFrameCustomZoneData(int id) const {
        return data_->getKeyFrameCustomZoneData(actionId_, frame_, id);
    }
    engine::Rect getCollisionBox() const override { return data_->getCollisionBox(actionId_, frame_); }
    engine::Rect getAttackBox() const override { return data_->getAttackBox(actionId_, frame_); }
    /// The ticks until a frame of this action has an attack box: 0 if this one has, `kNoAttack` if none will.
    int getGoAttackSequenceFrame() const;
    static constexpr int kNoAttack = 10000;

    // Outlines, for debugging.
    void setShowColAtkBoxRect(bool shown) { showsBoxes_ = shown; }
    void setShowCustomZoneBox(int id, bool shown, engine::Rgba color);

    void update(float seconds) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    const AnimationData::Frame& currentFrame() const { return data_->getFrame(actionId_, frame_); }
    void start(const AnimationID& id);
    void makeSprites();
    void step();
    void advance();
    void finish();
    void showFrame();
    void showPart(SpriteEx& sprite, const AnimationData::Part& part) const;
    std::string imagePathOf(const AnimationData::Module& module) const;
    void drawOutlines();

    std::shared_ptr<const AnimationData> data_;
    engine::Liveness pendingReset_;
    AniPlayType playType_ = AniPlayType::Forward;
    int frame_ = 0;
    int ticksOnFrame_ = 0;
    bool needsRefresh_ = true;
    bool playsSounds_ = true;

    std::vector<engine::RefPtr<SpriteEx>> sprites_;
    std::map<int, int> suits_;
    ImageMapping mapImage_;
    engine::RefPtr<engine::ProgramState> program_;

    bool showsBoxes_ = false;
    std::map<int, engine::Rgba> shownZones_;
    engine::RefPtr<engine::DrawNode> outlines_;
};

}  // namespace cc
