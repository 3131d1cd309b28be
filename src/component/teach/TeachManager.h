#pragma once

#include <functional>
#include <map>

#include "component/SingletonT.h"
#include "component/ui/UIManager.h"

namespace engine {
struct Touch;
}

namespace cc {

class UITeachLayerBase;

/// What a type of tutorial step does. Every callback is given the indices of the tutorial and of the step.
/// `registerTeachStep` fills one in from a class.
struct TeachSourceTypeCallBackData {
    template <class Result>
    using TouchCallback = std::function<Result(UITeachLayerBase&, engine::Touch&, int teach, int step)>;

    /// Returns whether the layer claims the touch.
    TouchCallback<bool> onTouchBeganCallBack_ = [](auto&&...) { return true; };
    TouchCallback<void> onTouchMovedCallBack_ = [](auto&&...) {};
    TouchCallback<void> onTouchEndedCallBack_ = [](auto&&...) {};
    std::function<void(UITeachLayerBase&, int teach, int step, float seconds)> onUpdateCallBack_ = [](auto&&...) {};
    std::function<void(UITeachLayerBase&, int teach, int step)> onEnter_ = [](auto&&...) {};
};

/// Plays a tutorial of the `TeachDataManager`. It puts a layer over the forms, and hands the layer's frames and
/// touches to the type of the current step until that asks for the next. A tutorial ends with its scene.
///
/// A pop-up that opens while a tutorial is shown lies above the layer and takes the player's touches. While a modal one
/// is open the tutorial waits: its step neither hears a touch nor counts a frame, so none ends unseen under it.
class TeachManager : public SingletonT<TeachManager> {
public:
    static constexpr int kNoTeach = -1;

    void registerTeachSourceTypeCallBack(int type, TeachSourceTypeCallBackData callbacks);
    /// Runs once a tutorial that was ended has left the screen.
    void setEndCallback(std::function<void()> callback) { endCallback_ = std::move(callback); }

    /// Ends the tutorial that is running, if any, and starts this one, over the pop-ups that are open now unless it is
    /// about the screen under them. An unknown index does nothing.
    void runTeachByIndex(int teach, UIManager::Over over = UIManager::Over::OpenPopUps);
    /// Enters the next step, or ends the tutorial after the last.
    void runNextTeachData();
    /// The manager is idle at once; the layer goes on the next tick.
    void setTeachEnd();
    /// Forgets the tutorial, and removes nothing.
    void clear();

    bool isRunning() const { return teach_ != kNoTeach; }
    int getCurrentTeachIndex() const { return teach_; }
    int getCurrentStepIndex() const { return step_; }
    UITeachLayerBase* getTeachLayer() const { return layer_; }

    // Called by the layer. One whose tutorial is over is ignored.
    bool doTouchBegan(UITeachLayerBase& layer, engine::Touch& touch);
    void doTouchMoved(UITeachLayerBase& layer, engine::Touch& touch);
    void doTouchEnded(UITeachLayerBase& layer, engine::Touch& touch);
    void update(UITeachLayerBase& layer, float seconds);

private:
    void enterStep(int step);
    const TeachSourceTypeCallBackData* callbacksFor(const UITeachLayerBase& layer) const;

    std::map<int, TeachSourceTypeCallBackData> types_;
    std::function<void()> endCallback_;
    int teach_ = kNoTeach;
    int step_ = 0;
    /// Owned by the scene. It has us forget it when it leaves.
    UITeachLayerBase* layer_ = nullptr;
};

}  // namespace cc
