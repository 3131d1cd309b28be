/*
 * Builds the instant actions that reach out of the action tree to forms, sounds, particles,
 * animations and the game's hook. Each factory takes its values out of the node when the action is
 * built, and the effect runs with them later, when the tree reaches the action. Forms and managers
 * are looked up only at that later moment, so an action can name a form that does not exist yet.
 * The table at the end ties the types to their factories and is handed out for registration.
 */
#include "component/actions/CallActions.h"

#include "component/actions/KivoActionCreater.h"
#include "component/animation/AniPlayer.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "component/sound/SoundManager.h"
#include "component/ui/UIManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Post.h"

namespace cc {
namespace {

namespace act = engine::act;
using engine::Action;
using engine::Node;
using Type = ActionType;
using Values = const ActionValues&;

UIManager& ui() {
    return UIManager::instance();
}

// Takes the result of a lookup as it is: without a form nothing happens.
void runOutActionOf(UIBase* form) {
    if (form) form->runOutAction();
}

void callHook(Node&, int value) {
    KivoActionCreater::instance().callHook(value);
}

void runDataAction(Node& node, int actionId) {
    KivoActionDataManager::instance().runActionByNode(&node, actionId);
}

// Looks the form up first, while its name is still in the map, and detaches the node last.
void closeForm(Node&, const std::string& name) {
    UIBase* form = ui().getFormByName(name);
    ui().removeExistFormFromMapByName(name, UIManager::kMainLayer);
    if (form) form->removeFromParent();
}

void showForm(Node&, const std::string& name) {
    ui().runWithFormByName(name);
}

void popUpForm(Node&, const std::string& name) {
    ui().popUpFormByName(name);
}

void removePopUp(Node&, const std::string& name) {
    ui().removePopUpFormByName(name);
}

void runOutAction(Node&, const std::string& name) {
    runOutActionOf(ui().getPopUpForm(name));
}

// A node that is a UIBase names the pop-up to remove through its form name; for any other node the
// call without a name is used.
void removeOwnPopUp(Node& node) {
    if (const auto* element = dynamic_cast<UIBase*>(&node)) {
        ui().removePopUpFormByName(element->getFormName());
    } else {
        ui().removePopUpForm();
    }
}

// Falls back to the top pop-up when the node is not a UIBase and so has no form name.
void runOwnOutAction(Node& node) {
    const auto* element = dynamic_cast<UIBase*>(&node);
    runOutActionOf(element ? ui().getPopUpForm(element->getFormName()) : ui().getTopPopUpForm());
}

void playSound(Node& node, const std::string& name) {
    // The node's own flag is checked when the action runs, so a node hidden by an earlier step
    // makes no sound.
    if (node.isVisible()) SoundManager::instance().playSound(name);
}

void playMusic(Node& node, const std::string& name) {
    if (!node.isVisible()) return;
    // An empty name is the way for the data to stop the music.
    if (name.empty()) {
        SoundManager::instance().setMusicStop();
    } else {
        SoundManager::instance().playMusic(name);
    }
}

// Values other than 0 and 1 change nothing, and neither does a node that is not a UIBase.
void enableTouch(Node& node, int onOrOff) {
    auto* element = dynamic_cast<UIBase*>(&node);
    if (element && (onOrOff == 0 || onOrOff == 1)) element->setEnableUserTouch(onOrOff == 1);
}

void setZOrder(Node& node, int z) {
    node.setLocalZOrder(z);
}

void showParticles(Node& node, const std::string& name) {
    Node* group = ExtendParticleDataManager::instance().createParticleGroupByName(name);
    if (!group) return;
    // The position is relative to the node, so the group sits at the node's origin and moves with
    // it.
    group->setPosition({0, 0});
    node.addChild(group);
}

// The place is cast from a number in the data, so it can lie outside the enum; it then finds no
// form.
UIBase* findForm(FormPlace place, const std::string& name) {
    switch (place) {
        case FormPlace::MainLayer: return ui().getFormByName(name);
        case FormPlace::PopUpStack: return ui().getPopUpForm(name);
    }
    return nullptr;
}

Action* runActionOnElement(Values values) {
    // The values are copied into the closure because `ActionValues` is a temporary that only
    // refers to the node, while the call runs later.
    return act::call([place = FormPlace{values.integer(0)}, formName = values.text(1), elementName = values.text(2),
                      actionId = values.integer(3)] {
        UIBase* form = findForm(place, formName);
        if (!form) return;
        // The search may find no element; `runActionByNode` ignores a null node.
        KivoActionDataManager::instance().runActionByNode(form->findChildByName(formName, elementName), actionId);
    });
}

Action* playAnimation(Values values) {
    return act::callWithNode([file = values.text(0), animation = values.integer(1)](Node& node) {
        AniPlayer* player = AniPlayer::create(file, {.actionId = animation, .playState = AniPlayState::Once});
        if (!player) return;
        // The player is not removed inside its own callback but by a posted function, which is
        // tied to the player's liveness because it runs later and holds a plain pointer.
        player->setPlayOverFunction(
            [player] { engine::post(player->liveness().guard([player] { player->removeFromParent(); })); });
        node.addChild(player);
    });
}

// The effect is a template argument and not a captured value, so each instance is a plain function
// that fits `LeafFactory::make`.
template <void (*Effect)(Node&, int)>
Action* withInteger(Values values) {
    return act::callWithNode([value = values.integer(0)](Node& node) { Effect(node, value); });
}

template <void (*Effect)(Node&, const std::string&)>
Action* withText(Values values) {
    return act::callWithNode([text = values.text(0)](Node& node) { Effect(node, text); });
}

// The lambdas here must capture nothing, or they would not convert to the function pointer in
// `LeafFactory`. The order of the rows has no meaning, as each is registered by its type.
constexpr LeafFactory kCalls[] = {
    {Type::CallHook, withInteger<callHook>},
    {Type::RunAction, withInteger<runDataAction>},
    {Type::CloseForm, withText<closeForm>},
    {Type::ShowForm, withText<showForm>},
    {Type::RemoveOwnPopUp, [](Values) { return act::callWithNode(removeOwnPopUp); }},
    {Type::RunOwnOutAction, [](Values) { return act::callWithNode(runOwnOutAction); }},
    {Type::PopUp, withText<popUpForm>},
    {Type::Hide, [](Values) { return act::hide(); }},
    {Type::Show, [](Values) { return act::show(); }},
    {Type::PlaySound, withText<playSound>},
    {Type::RemoveSelf, [](Values) { return act::removeSelf(); }},
    {Type::RemovePopUp, withText<removePopUp>},
    {Type::RunOutAction, withText<runOutAction>},
    {Type::PlayMusic, withText<playMusic>},
    {Type::EnableTouch, withInteger<enableTouch>},
    {Type::RunActionOnElement, runActionOnElement},
    {Type::SetZOrder, withInteger<setZOrder>},
    {Type::PlayAnimation, playAnimation},
    {Type::ShowParticles, withText<showParticles>},
};

}  // namespace

std::span<const LeafFactory> callActionFactories() {
    return kCalls;
}

}  // namespace cc
