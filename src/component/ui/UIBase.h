#pragma once

/// The node from which every control and every form is made.
///
/// It knows which element of which layout it is, where the layout puts it, its child elements, and the data-driven
/// actions with which it enters and leaves. Its origin lies on its rectangle at the spot that the anchor type names
/// (the centre, as a rule), so a child at (0, 0) sits in the middle.

#include <functional>
#include <string>
#include <vector>

#include "component/CreateT.h"
#include "component/ui/Delegate.h"
#include "component/ui/layout/BlockValues.h"
#include "component/ui/layout/UISourceControlData.h"
#include "engine/scene/Node.h"

namespace engine {
class ProgramState;
class TouchListener;
}  // namespace engine

namespace cc {

class UIBase : public CreateT<UIBase, engine::Node> {
public:
    enum class UIAnchorType : int { Centre, TopLeft, BottomLeft, TopRight, BottomRight, Top, Bottom, Left, Right };

    // clang-format off
    enum class UIEaseType : int {
        None = -1,
        BackIn, BackOut, BackInOut,
        BounceIn, BounceOut, BounceInOut,
        CircleIn, CircleOut, CircleInOut,
        CubicIn, CubicOut, CubicInOut,
        ElasticIn, ElasticOut, ElasticInOut,
        ExpoIn, ExpoOut, ExpoInOut,
        QuadIn, QuadOut, QuadInOut,
        QuartIn, QuartOut, QuartInOut,
        QuintIn, QuintOut, QuintInOut,
        SineIn, SineOut, SineInOut,
    };
    // clang-format on

    enum class TouchMode { OneByOne, AllAtOnce };
    enum class Fit { ToContentSize };

    using TouchCallback = std::function<void(UIBase*)>;
    /// Is handed the data-driven action, or null when there is none, and returns the action to run in its place.
    using ActionWrap = std::function<engine::Action*(engine::Action*)>;
    using Elements = std::vector<engine::RefPtr<UIBase>>;

    static constexpr int kNoAction = -1;
    static constexpr int kEnterActionTag = 100;
    static constexpr int kOutActionTag = 101;

    UIBase();
    ~UIBase() override;
    virtual bool init() { return true; }

    // Identity.

    void setUIElementName(const std::string& formName, const std::string& elementName);
    const std::string& getFormName() const { return formName_; }
    const std::string& getElementName() const { return elementName_; }

    // Elements.

    /// Takes an element that has no parent yet. Its position is read as a point of the screen, and becomes its home.
    virtual void addElement(UIBase* element);
    const Elements& getElements() const { return elements_; }
    /// This node or an element below it.
    UIBase* findChildByName(const std::string& formName, const std::string& elementName);
    UIBase* findChildByIndex(int form, int block);

    // Shorthands for the elements of this node's own layout. One that is missing, or of another class, is skipped.

    template <class T = UIBase>
    T* find(const std::string& name) {
        return dynamic_cast<T*>(findChildByName(formName_, name));
    }
    void onTap(const std::string& name, std::function<void()> handler);
    /// For any kind of label.
    void setLabel(const std::string& name, const std::string& text);
    void setLabel(const std::string& name, int number);
    void showElement(const std::string& name, bool visible = true);
    void hideElement(const std::string& name) { showElement(name, false); }
    /// Returns whether there is both a holder and a node.
    bool addToElement(const std::string& name, engine::Node* node);
    /// Handles a named refresh event until this node leaves the scene.
    void onRefresh(const std::string& event, std::function<void()> handler);

    // Place.

    /// The layout's rectangle, in editor coordinates: from the top left of the design screen, y down.
    const engine::Rect& getDesignRect() const { return designRect_; }
    /// Where the layout put the node; the enter action starts from here.
    engine::Vec2 getHomePosition() const { return homePosition_; }
    /// Moves the node, and makes that its home.
    void setHomePosition(engine::Vec2 position);
    /// The sum of the positions up the chain of UI parents; rotation and scale are ignored.
    engine::Vec2 getWorldPosition() const;
    virtual bool isInScreen() const;

    virtual void setAnchorType(UIAnchorType type) { anchorType_ = type; }
    UIAnchorType getAnchorType() const { return anchorType_; }
    /// The anchor's spot as a fraction of a rectangle, from its lower left.
    static engine::Vec2 anchorFraction(UIAnchorType type);

    /// Stretches this node across from `a` to `b`, or down through the gap between them.
    virtual void alignWith(bool vertical, UIBase* a, UIBase* b);

    // Touch. The callbacks are called by the controls that take touches.

    /// A press starts.
    virtual void setTouchEnterCallback(TouchCallback callback) { touchEnter_ = std::move(callback); }
    /// Every tick of a press.
    virtual void setTouchingCallback(TouchCallback callback) { touching_ = std::move(callback); }
    /// A press ends as a click.
    virtual void setTouchEndCallback(TouchCallback callback) { touchEnd_ = std::move(callback); }
    virtual void setTouchDoubleCallback(TouchCallback callback) { touchDouble_ = std::move(callback); }
    /// A press leaves the control, is scrolled away or is cancelled.
    virtual void setTouchCancelCallback(TouchCallback callback) { touchCancel_ = std::move(callback); }
    virtual void setTouchAndHoldCallback(TouchCallback callback, float seconds);

    virtual void setSwallowTouches(bool swallow);
    virtual bool isSwallowTouches() const;
    /// Whether it claims every touch on the screen now, as the backdrop of a modal pop-up does.
    bool catchesEveryTouch() const { return catchesTouches_ && acceptsTouches(); }

    /// While off, a layer over this node stops every touch that reaches it, wherever on the screen.
    virtual void setTouchEnable(bool enable);
    virtual bool isTouchEnable() const { return !touchHideLayer_; }
    void releaseTouchHideLayer();

    /// While off, this control ignores touches.
    virtual void setEnableUserTouch(bool enable) { userTouchEnabled_ = enable; }
    virtual bool getEnableUserTouch() const { return userTouchEnabled_; }

    /// The node's rectangle about its origin.
    engine::Rect getTouchRect() const;
    /// The same about the origin's place in the world; it is not scaled.
    engine::Rect getTouchRectInWorldTransform() const;

    // Entering and leaving. Both run on all elements as well. Neither adds or removes anything by itself.

    virtual void runEnterActionBy(const ActionWrap& wrap);
    virtual void runEnterAction() { runEnterActionBy({}); }
    virtual void runOutActionBy(const ActionWrap& wrap);
    virtual void runOutAction() { runOutActionBy({}); }
    int getEnterActionId() const { return enterActionId_; }
    int getOutActionId() const { return outActionId_; }

    /// An unknown type leaves the action as it is.
    static engine::Action* createUIEaseAction(UIEaseType type, engine::Action* action);

    // The stages of building a form, in their order.

    virtual void onChildCreateComplete();
    void onFormReady();
    virtual void onFormReadyLogic();
    virtual void beforeRunEnterAction();

    // Node.

    /// The shader state of the control's main sprite, if it has one.
    virtual engine::ProgramState* getBaseGLProgramState() { return nullptr; }
    void setCascadeColorAndOpacityEnabled(bool enabled);
    using Node::addChild;
    void addChild(engine::Node* child, int z, Fit fit);
    void removeChild(engine::Node* child, Cleanup cleanup = Cleanup::Yes) override;
    void removeFromParent() override;
    void onEnter() override;
    void onExit() override;

    Delegate<void, UIBase*> enterDelegate;
    /// Runs before the node's exit callback.
    Delegate<void, UIBase*> exitDelegate;
    /// These two run once the action has been started.
    Delegate<void, UIBase*> enterActionDelegate;
    Delegate<void, UIBase*> outActionDelegate;

protected:
    enum class TouchCatching { None = 0, Catch = 1, CatchAndActOutside = 2 };

    /// Takes what every control has from its layout: names, z-order, rectangle, anchor, actions and visibility.
    void initFromLayout(const std::string& formName, const std::string& elementName, const UISourceControlData& data);
    int layoutValue(FormDataType type) const;
    engine::Vec2 layoutAnimationScale() const;
    /// Gives the node this size, and this place on the design screen.
    void placeAt(const engine::Rect& designRect);
    /// Moves the node so that its rectangle is centred on a point of the screen, and makes that its home.
    void centreOn(engine::Vec2 world);
    /// Changes the anchor type while the rectangle stays where it is.
    void moveOriginTo(UIAnchorType type);
    /// Whether the parent is a form, which has no rectangle of its own but the screen.
    bool liesDirectlyOnForm() const;

    /// Lists an element that hangs somewhere below this node.
    void recordElement(UIBase& element);
    void forgetElement(const engine::Node* element);

    engine::TouchListener& addTouchListener();
    /// Whether the control is shown, switched on, and in a touch group that is.
    bool acceptsTouches() const;
    /// Whether a touch begins a press: it lies on the control, which is neither entering nor leaving.
    bool acceptsPressAt(engine::Vec2 world) const;
    /// Whether a press that ends here is a click. One is not if the control has been scrolled away meanwhile.
    bool isClick(engine::Vec2 world, engine::Vec2 originWhenPressed) const;
    /// Claims every touch on the screen. `outsideAction` runs after a tap that misses the rectangle.
    void catchTouches(TouchCatching catching, int outsideAction);
    bool isTouchHideLayer(const engine::Node& node) const { return &node == touchHideLayer_; }
    /// Calls a copy, since the callback may replace itself.
    void notify(TouchCallback callback);
    void runDataAction(int actionId, int tag = engine::kNoTag);

    static constexpr float kDefaultHoldSeconds = 0.5f;

    TouchCallback touchEnter_;
    TouchCallback touching_;
    TouchCallback touchEnd_;
    TouchCallback touchDouble_;
    TouchCallback touchCancel_;
    TouchCallback touchAndHold_;
    float holdSeconds_ = kDefaultHoldSeconds;

private:
    void startTransition(int actionId, int tag, const ActionWrap& wrap);

    std::string formName_;
    std::string elementName_;
    int formIndex_ = -1;
    int blockIndex_ = -1;

    Elements elements_;
    /// The node that lists this one as an element. A list view is not its items' parent.
    UIBase* owner_ = nullptr;

    UIAnchorType anchorType_ = UIAnchorType::Centre;
    engine::Rect designRect_;
    engine::Vec2 homePosition_{0, 0};
    int alignment_ = alignment::kNone;
    int enterActionId_ = kNoAction;
    int outActionId_ = kNoAction;

    engine::RefPtr<engine::TouchListener> touchListener_;
    engine::RefPtr<engine::Node> touchHideLayer_;
    bool userTouchEnabled_ = true;
    bool catchesTouches_ = false;
    int touchGroup_;
};

}  // namespace cc
