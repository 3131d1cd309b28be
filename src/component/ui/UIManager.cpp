#include "component/ui/UIManager.h"

#include <algorithm>

#include "component/ui/BlurredBackdrop.h"
#include "component/ui/controls/UIVideoPlayBoxCache.h"
#include "component/ui/lists/UIListView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Post.h"

namespace cc {
namespace {

constexpr int kRootZ = 100;
constexpr int kMainFormsZ = 100;
constexpr int kFourthLayerZ = 101;
constexpr int kPopUpsZ = 102;
constexpr int kTopLayerZ = 103;
constexpr int kBlurZ = -1;
/// Pop-ups, and what stands over them, lie in the order that they came.
constexpr int kInTurnZ = 0;

constexpr int kPopUpFadeTag = 102;
constexpr float kPopUpFadeSeconds = 1;

engine::Node* addLayer(engine::Node& parent, int z) {
    engine::Node* layer = engine::Node::create();
    parent.addChild(layer, z);
    return layer;
}

void postRemoval(UIBase* container) {
    engine::post(container->liveness().guard([container] { container->removeFromParent(); }));
}

void fadePopUp(UIBase& container, bool show) {
    namespace act = engine::act;
    // A pop-up that is still fading out counts as visible, and has to be called back.
    if (container.isVisible() == show && !(show && container.getActionByTag(kPopUpFadeTag))) return;
    container.stopActionByTag(kPopUpFadeTag);
    container.setVisible(true);
    engine::Action* fade =
        show ? act::fadeIn(kPopUpFadeSeconds) : act::sequence({act::fadeOut(kPopUpFadeSeconds), act::hide()});
    container.runAction(fade)->setTag(kPopUpFadeTag);
}

/// A pop-up is modal while one of its elements, usually the backdrop, claims every touch.
bool isModal(const engine::Node& node) {
    const auto* element = dynamic_cast<const UIBase*>(&node);
    if (element && element->catchesEveryTouch()) return true;
    return std::ranges::any_of(node.getChildren(), [](const engine::Node* child) { return isModal(*child); });
}

}  // namespace

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

void UIManager::resetSceneState() {
    layers_ = {};
    mainLayers_.clear();
    popUps_.clear();
    blur_.reset();
    forgetSceneRefreshFunctions();
}

void UIManager::initUISystem(engine::Node* scene) {
    resetSceneState();
    UIVideoPlayBoxCache::instance().clear();
    if (!scene) return;

    engine::Node& root = *addLayer(*scene, kRootZ);
    layers_ = {addLayer(root, kMainFormsZ), addLayer(root, kFourthLayerZ), addLayer(root, kPopUpsZ),
               addLayer(root, kTopLayerZ)};
    layers_.mainForms->schedule("singleTouchEventCheckerUpdate", 0, liveness_.guard([this](float) {
        if (touchBlockTicks_ > 0) --touchBlockTicks_;
    }));
}

void UIManager::registerUIControlCreateFunc(ControlType type, ControlFactory factory) {
    controlFactories_[static_cast<int>(type)] = std::move(factory);
}

void UIManager::registerFormCreator(const std::string& formName, const std::string& elementName, FormCreator creator) {
    formCreators_[{formName, elementName}] = std::move(creator);
}

UIManager::FormCreator UIManager::findCreator(const std::string& formName, const std::string& elementName) const {
    const auto found = formCreators_.find({formName, elementName});
    return found == formCreators_.end() ? FormCreator() : found->second;
}

UIBase* UIManager::createFormByName(const std::string& name, bool runEnter) {
    const BlockTreeData* tree = getFormTree(name);
    const FormControls* controls = getFormControls(name);
    if (!tree || !controls) return nullptr;

    UIBase* container = getPreCreateUI(name, name);
    if (!container) container = buildForm(*tree, *controls);
    container->onFormReady();
    container->beforeRunEnterAction();
    if (runEnter) container->runEnterAction();
    return container;
}

UIBase* UIManager::buildForm(const BlockTreeData& tree, const FormControls& controls) {
    const std::string& name = tree.name;
    UIBase* container = UIBase::create();
    container->setUIElementName(name, name);
    if (const FormCreator creator = findCreator(name, name)) {
        creator({static_cast<int>(ControlType::None), name, name, controls, container, tree});
    } else {
        createElements(tree, controls, *container);
    }
    return container;
}

void UIManager::createElements(const BlockTreeData& block, const FormControls& controls, UIBase& parent) {
    for (const BlockTreeData& child : block.children) createElement(child, controls, parent);
    parent.onChildCreateComplete();
}

void UIManager::createElement(const BlockTreeData& block, const FormControls& controls, UIBase& parent) {
    const auto record = controls.find(block.name);
    if (record == controls.end()) return;
    const UISourceControlData& data = record->second;
    const std::string& formName = parent.getFormName();

    if (UIBase* ready = getPreCreateUI(formName, block.name)) {
        parent.addElement(ready);
    } else if (const FormCreator creator = findCreator(formName, block.name)) {
        creator({data.controlType, formName, block.name, controls, &parent, block});
    } else if (controlFactories_.contains(data.controlType)) {
        UIBase* control = createUIControlBySourceControlType(data.controlType, formName, block.name, data);
        if (!control) return;
        parent.addElement(control);
        createElements(block, controls, *control);
    }
}

UIBase* UIManager::createUIControlBySourceControlType(int type, const std::string& formName,
                                                      const std::string& elementName, const UISourceControlData& data) {
    const auto factory = controlFactories_.find(type);
    if (factory != controlFactories_.end()) return factory->second(formName, elementName, data);

    UIBase* plain = UIBase::create();
    plain->setUIElementName(formName, elementName);
    return plain;
}

UIBase* UIManager::copyControl(const std::string& formName, const std::string& controlName, Children children) {
    const BlockTreeData* block = getBlockTreeDataByName(formName, controlName);
    const UISourceControlData& data = getUISourceControlData(formName, controlName);
    if (!block || data.controlType < 0) return nullptr;

    UIBase* control = createUIControlBySourceControlType(data.controlType, formName, controlName, data);
    if (control && children == Children::Yes) createElements(*block, *getFormControls(formName), *control);
    return control;
}

void UIManager::preCreateUI(const std::string& formName, const std::string& elementName, UIBase* element) {
    preCreated_[{formName, elementName}] = element;
}

bool UIManager::isPreCreateUIExist(const std::string& formName, const std::string& elementName) const {
    return getPreCreateUI(formName, elementName) != nullptr;
}

UIBase* UIManager::getPreCreateUI(const std::string& formName, const std::string& elementName) const {
    const auto found = preCreated_.find({formName, elementName});
    return found == preCreated_.end() ? nullptr : found->second.get();
}

void UIManager::clearAllPreCreateUI() {
    preCreated_.clear();
}

UIBase* UIManager::runWithFormByName(const std::string& name, MainFormLayerIndex layer) {
    if (!layers_.mainForms) return nullptr;
    UIBase* known = findMainForm(name, layer);
    UIBase* form = known ? known : createFormByName(name, true);
    if (!form) return nullptr;

    mainLayers_[layer].forms[name] = form;
    const engine::RefPtr<UIBase> previous = std::exchange(mainLayers_[layer].current, form);
    if (previous && previous.get() != form) previous->runOutAction();
    if (known) {
        form->runEnterAction();
    } else {
        layers_.mainForms->addChild(form, layer);
    }
    return form;
}

UIBase* UIManager::findMainForm(const std::string& name, MainFormLayerIndex layer) const {
    for (const auto& [index, mainLayer] : mainLayers_) {
        if (layer != kEveryLayer && layer != index) continue;
        if (const auto found = mainLayer.forms.find(name); found != mainLayer.forms.end()) return found->second;
    }
    return nullptr;
}

UIBase* UIManager::getCurrentForm(MainFormLayerIndex layer) const {
    const auto found = mainLayers_.find(layer);
    return found == mainLayers_.end() ? nullptr : found->second.current.get();
}

void UIManager::removeExistFormFromMapByName(const std::string& name, MainFormLayerIndex layer) {
    for (auto& [index, mainLayer] : mainLayers_) {
        if (layer == kEveryLayer || layer == index) mainLayer.forms.erase(name);
    }
}

UIBase* UIManager::popUpFormByName(const std::string& name, bool blur) {
    if (!layers_.popUps) return nullptr;
    UIBase* container = createFormByName(name, true);
    if (!container) return nullptr;

    if (blur && popUps_.empty()) postBlur(true);
    layers_.popUps->addChild(container, kInTurnZ);
    popUps_.emplace_back(container);
    applyVisiblePopUpLimit();
    return container;
}

void UIManager::removePopUpForm() {
    dismiss(getTopPopUpForm());
}

void UIManager::removePopUpFormByName(const std::string& name) {
    dismiss(findPopUp(name));
}

void UIManager::dismiss(UIBase* container) {
    if (!container) return;
    if (popUps_.size() == 1) postBlur(false);
    postRemoval(container);
    container->autorelease();
    std::erase_if(popUps_, [container](const UIBase* open) { return open == container; });
    applyVisiblePopUpLimit();
}

void UIManager::removeAllPopUpForm() {
    for (UIBase* container : std::exchange(popUps_, {})) postRemoval(container);
}

UIBase* UIManager::getTopPopUpForm() const {
    return popUps_.empty() ? nullptr : popUps_.back().get();
}

UIBase* UIManager::findPopUp(const std::string& name) const {
    const auto found = std::find_if(popUps_.rbegin(), popUps_.rend(),
                                    [&](const UIBase* container) { return container->getFormName() == name; });
    return found == popUps_.rend() ? nullptr : found->get();
}

void UIManager::addOverForms(engine::Node* node, Over over) {
    engine::Node* layer = over == Over::Screen ? layers_.fourth.get() : layers_.popUps.get();
    if (layer) layer->addChild(node, kInTurnZ);
}

bool UIManager::isUnderModalPopUp(const engine::Node& node) const {
    return std::ranges::any_of(popUps_,
                               [&](const UIBase* popUp) { return liesAbove(*popUp, node) && isModal(*popUp); });
}

bool UIManager::liesAbove(const UIBase& popUp, const engine::Node& node) const {
    const engine::Node* layer = node.getParent();
    if (layer && layer == layers_.fourth) return true;
    if (!layer || layer != layers_.popUps) return false;
    const auto& drawn = layer->getChildren();
    const auto placeOf = [&](const engine::Node& each) {
        return std::ranges::find(drawn, &each, &engine::RefPtr<engine::Node>::get);
    };
    return placeOf(popUp) > placeOf(node);
}

void UIManager::applyVisiblePopUpLimit() {
    if (visiblePopUpLimit_ <= 0) return;
    int fromTop = static_cast<int>(popUps_.size());
    for (UIBase* container : popUps_) fadePopUp(*container, fromTop-- <= visiblePopUpLimit_);
}

void UIManager::postBlur(bool on) {
    engine::post(liveness_.guard([this, on] { showBlurEffect(on); }));
}

void UIManager::showBlurEffect(bool on) {
    if (!on) {
        if (blur_) blur_->disappear();
        return;
    }
    if (!layers_.popUps) return;
    if (!blur_) {
        blur_ = engine::make<BlurredBackdrop>();
        layers_.popUps->addChild(blur_, kBlurZ);
    }
    blur_->appear();
}

void UIManager::registerSkipEnterActionElement(const std::string& formName, const std::string& elementName) {
    skipEnter_.insert({formName, elementName});
}

void UIManager::unRegisterSkipEnterActionElement(const std::string& formName, const std::string& elementName) {
    skipEnter_.erase({formName, elementName});
}

void UIManager::registerSkipOutActionElement(const std::string& formName, const std::string& elementName) {
    skipOut_.insert({formName, elementName});
}

void UIManager::unRegisterSkipOutActionElement(const std::string& formName, const std::string& elementName) {
    skipOut_.erase({formName, elementName});
}

bool UIManager::skipsEnterAction(const UIBase& element) const {
    return skipEnter_.contains({element.getFormName(), element.getElementName()});
}

bool UIManager::skipsOutAction(const UIBase& element) const {
    return skipOut_.contains({element.getFormName(), element.getElementName()});
}

void UIManager::setIgnoreScrollCheck(bool ignore) {
    ignoreScrollCheck_ = ignore;
    callUIRefreshFunctionsWithName(
        ignore ? UIListView::UIListViewPauseScrollEventSTR : UIListView::UIListViewResumeScrollEventSTR, true);
}

}  // namespace cc
