#pragma once

#include <map>
#include <string>

#include "component/ui/UIBase.h"

namespace engine {
class ClippingNode;
struct Touch;
}  // namespace engine

namespace cc {

/// The layer that a tutorial plays on. It takes every touch first, and holds what the steps leave for each other.
/// Whatever is added to its clipping node is cut away wherever a shape is added to its stencil.
class UITeachLayerBase : public CreateSimpleT<UITeachLayerBase, UIBase> {
public:
    UITeachLayerBase();
    ~UITeachLayerBase() override;

    engine::ClippingNode& getClippingNode() const { return *clipping_; }
    engine::Node& getStencil() const;

    int getFrameCount() const { return frames_; }
    /// 0 during the first update of a step.
    int getStepFrameCount() const { return stepFrames_; }
    void restartStepFrames();

    /// Steps set this to remember that the current touch may not finish them.
    void setTouchCallBackLocked(bool locked) { touchLocked_ = locked; }
    bool isTouchCallBackLocked() const { return touchLocked_; }

    /// Numbers that a step keeps between its callbacks. One that was never set is 0, and cannot be changed.
    float getDataValueByName(const std::string& name) const;
    void setDataValueByName(const std::string& name, float value) { values_[name] = value; }
    void changeDataValueByName(const std::string& name, float delta);

    void onExit() override;
    void update(float seconds) override;
    virtual bool onTouchBegan(engine::Touch& touch);
    virtual void onTouchMoved(engine::Touch& touch);
    virtual void onTouchEnded(engine::Touch& touch);

private:
    /// A tutorial cannot go on without its layer, as when the scene changes under it.
    void leaveManager();

    engine::ClippingNode* clipping_;
    int frames_ = 0;
    int stepFrames_ = 0;
    bool stepIsNew_ = false;
    bool touchLocked_ = false;
    std::map<std::string, float> values_;
};

}  // namespace cc
