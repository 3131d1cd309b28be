#pragma once

/// Builds forms from their layouts and shows them: one full-screen form for each main layer, and a stack of pop-ups.
///
/// A form on screen is a plain container, named (form, form), that holds either the object made by the form's creator
/// or, when there is no creator, the layout's elements themselves. The layout look-ups and the refresh events are
/// described in the two base classes.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "component/SingletonT.h"
#include "component/ui/UIBase.h"
#include "component/ui/UIRefreshEvents.h"
#include "component/ui/layout/UILayoutData.h"

namespace cc {

class BlurredBackdrop;

class UIManager : public SingletonT<UIManager>, public UILayoutData, public UIRefreshEvents {
public:
    using MainFormLayerIndex = int;
    static constexpr MainFormLayerIndex kMainLayer = 0;
    static constexpr MainFormLayerIndex kEveryLayer = -1;

    using ControlFactory = std::function<UIBase*(const std::string& formName, const std::string& elementName,
                                                 const UISourceControlData& data)>;
    /// Builds something and adds it to the parameters' parent.
    using FormCreator = std::function<void(CustomControlCreateFuncParameters)>;
    enum class Children { No, Yes };

    UIManager();
    ~UIManager();

    // Scenes.

    /// Forgets the last scene's forms and gives the new scene its layers.
    void initUISystem(engine::Node* scene);
    /// Forgets the layers, the forms, the pop-ups, and all refresh functions but the named ones.
    void resetSceneState();
    /// Above the pop-ups. Null until `initUISystem`, like the next.
    engine::Node* getTopLayer() const { return layers_.top; }
    /// Between the main forms and the pop-ups.
    engine::Node* getFourthLayer() const { return layers_.fourth; }

    /// Where something that stands over the forms lies, such as a tutorial. A pop-up that opens later lies above it
    /// either way, and takes the touches first.
    enum class Over {
        Screen,      ///< Under every pop-up: it is about the main form.
        OpenPopUps,  ///< Over the pop-ups that are open now: it may be about them.
    };
    /// Does nothing before `initUISystem`.
    void addOverForms(engine::Node* node, Over over);
    /// Whether a pop-up that lies above a node added by `addOverForms` claims every touch, so that the node hears none.
    bool isUnderModalPopUp(const engine::Node& node) const;

    // Registries. A later registration replaces an earlier one.

    void registerUIControlCreateFunc(ControlType type, ControlFactory factory);
    /// The creator is called in place of building that element and all below it.
    void registerFormCreator(const std::string& formName, const std::string& elementName, FormCreator creator);
    template <class Form>
    void registerForm(const std::string& name) {
        registerFormCreator(name, name, [](CustomControlCreateFuncParameters parameters) {
            engine::make<Form>(std::move(parameters))->init();
        });
    }

    // Building.

    /// The form's container, not yet part of any scene; null for an unknown name.
    UIBase* createFormByName(const std::string& name, bool runEnter);
    /// A stand-alone copy of one control of a layout, such as a row for a list.
    template <class T = UIBase>
    T* createUIControlByName(const std::string& formName, const std::string& controlName, bool withChildren = true) {
        return dynamic_cast<T*>(copyControl(formName, controlName, withChildren ? Children::Yes : Children::No));
    }
    /// A type without a factory gives a plain node.
    UIBase* createUIControlBySourceControlType(int type, const std::string& formName, const std::string& elementName,
                                               const UISourceControlData& data);
    /// Builds the elements of the blocks below `block` under `parent`.
    void createElements(const BlockTreeData& block, const FormControls& controls, UIBase& parent);

    /// An element stored here is used in place of building one; (form, form) names a form's container.
    void preCreateUI(const std::string& formName, const std::string& elementName, UIBase* element);
    bool isPreCreateUIExist(const std::string& formName, const std::string& elementName) const;
    UIBase* getPreCreateUI(const std::string& formName, const std::string& elementName) const;
    void clearAllPreCreateUI();

    // Full-screen forms.

    /// Builds the form the first time, and makes it the layer's current one. Returns its container.
    UIBase* runWithFormByName(const std::string& name, MainFormLayerIndex layer = kMainLayer);
    template <class T = UIBase>
    T* getFormByName(const std::string& name, MainFormLayerIndex layer = kMainLayer) const {
        return formIn<T>(findMainForm(name, layer));
    }
    UIBase* getCurrentForm(MainFormLayerIndex layer = kMainLayer) const;
    /// Only forgets the name, so that the form is built anew next time. The node stays where it is.
    void removeExistFormFromMapByName(const std::string& name, MainFormLayerIndex layer);

    // Pop-ups. One that is removed leaves the stack at once, and the scene on the next tick.

    /// The container; null for an unknown name or before `initUISystem`. See also `cc::popUp`.
    UIBase* popUpFormByName(const std::string& name, bool blur = false);
    void removePopUpForm();
    /// The topmost one of that name.
    void removePopUpFormByName(const std::string& name);
    void removeAllPopUpForm();
    bool isPopUpFormExit() const { return !popUps_.empty(); }
    bool isPopUpFormExit(const std::string& name) const { return findPopUp(name) != nullptr; }
    UIBase* getTopPopUpForm() const;
    /// The topmost one of that name. T = UIBase gives its container. A container that holds nothing, and is no T
    /// itself, is passed over for the next one down.
    template <class T = UIBase>
    T* getPopUpForm(const std::string& name) const {
        for (auto container = popUps_.rbegin(); container != popUps_.rend(); ++container) {
            const bool isCandidate = (*container)->getFormName() == name &&
                                     (dynamic_cast<T*>(container->get()) || !(*container)->getChildren().empty());
            if (isCandidate) return formIn<T>(container->get());
        }
        return nullptr;
    }
    /// The containers, bottom first.
    const UIBase::Elements& getPopUpForms() const { return popUps_; }
    /// With a positive limit, only so many of the topmost pop-ups are shown.
    void setVisiblePopUpLimit(int limit) { visiblePopUpLimit_ = limit; }
    void showBlurEffect(bool on);

    /// The container if it is a T, else its first child if that is one.
    template <class T>
    static T* formIn(UIBase* container) {
        if (T* form = dynamic_cast<T*>(container)) return form;
        if (!container || container->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(container->getChildren().front().get());
    }

    // Elements that are left out when enter or out actions run.

    void registerSkipEnterActionElement(const std::string& formName, const std::string& elementName);
    void unRegisterSkipEnterActionElement(const std::string& formName, const std::string& elementName);
    void registerSkipOutActionElement(const std::string& formName, const std::string& elementName);
    void unRegisterSkipOutActionElement(const std::string& formName, const std::string& elementName);
    bool skipsEnterAction(const UIBase& element) const;
    bool skipsOutAction(const UIBase& element) const;

    // Touch rules.

    /// While set, lists stand still and a button clicks however far it has moved.
    void setIgnoreScrollCheck(bool ignore);
    bool isIgnoreScrollCheck() const { return ignoreScrollCheck_; }
    /// Buttons ignore presses for so many ticks.
    void blockTouchesFor(int ticks) { touchBlockTicks_ = ticks; }
    bool isTouchBlocked() const { return touchBlockTicks_ > 0; }
    /// A control belongs to the groups that were set when it was made, and works while all of them are.
    void setTouchGroup(int mask) { touchGroup_ = mask; }
    int getTouchGroup() const { return touchGroup_; }

    /// Stretches the rectangles of the elements whose fit mode asks for it.
    void setUIScale(engine::Vec2 scale) { uiScale_ = scale; }
    engine::Vec2 getUIScale() const { return uiScale_; }

private:
    /// A form name and an element name.
    using ElementKey = std::pair<std::string, std::string>;

    struct Layers {
        engine::RefPtr<engine::Node> mainForms;
        engine::RefPtr<engine::Node> fourth;
        engine::RefPtr<engine::Node> popUps;
        engine::RefPtr<engine::Node> top;
    };

    struct MainLayer {
        std::map<std::string, engine::RefPtr<UIBase>> forms;
        engine::RefPtr<UIBase> current;
    };

    UIBase* copyControl(const std::string& formName, const std::string& controlName, Children children);
    UIBase* buildForm(const BlockTreeData& tree, const FormControls& controls);
    void createElement(const BlockTreeData& block, const FormControls& controls, UIBase& parent);
    FormCreator findCreator(const std::string& formName, const std::string& elementName) const;
    UIBase* findMainForm(const std::string& name, MainFormLayerIndex layer) const;
    UIBase* findPopUp(const std::string& name) const;
    bool liesAbove(const UIBase& popUp, const engine::Node& node) const;
    void dismiss(UIBase* container);
    void postBlur(bool on);
    void applyVisiblePopUpLimit();

    std::map<int, ControlFactory> controlFactories_;
    std::map<ElementKey, FormCreator> formCreators_;
    std::map<ElementKey, engine::RefPtr<UIBase>> preCreated_;
    std::set<ElementKey> skipEnter_;
    std::set<ElementKey> skipOut_;

    Layers layers_;
    std::map<MainFormLayerIndex, MainLayer> mainLayers_;
    UIBase::Elements popUps_;
    engine::RefPtr<BlurredBackdrop> blur_;
    int visiblePopUpLimit_ = -1;

    bool ignoreScrollCheck_ = false;
    int touchBlockTicks_ = 0;
    int touchGroup_ = 1;
    engine::Vec2 uiScale_{1, 1};
};

/// Pops a form up and returns its object; null if it can't be built or is not a `Form`.
template <class Form = UIBase>
Form* popUp(const std::string& name) {
    return UIManager::formIn<Form>(UIManager::instance().popUpFormByName(name));
}

}  // namespace cc
