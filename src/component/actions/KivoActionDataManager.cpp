/*
 * Keeps the loaded action file, builds engine actions from its trees and runs them on nodes.
 * Factories are registered per type, and a tree is built from its children up. The first request
 * for an id builds an original, and each request gets a clone of it, so nodes never share a
 * running action.
 */
#include "component/actions/KivoActionDataManager.h"

#include "component/editorData/InputStream.h"
#include "engine/base/Log.h"

namespace cc {

using engine::Action;

void KivoActionDataManager::initWithFile(const std::string& path) {
    // The originals are stored by id, and after a load the same id may mean another action.
    built_.clear();
    const auto read = [this, &path](InputStream& stream) {
        file_ = ActionFile::read(stream);
        if (const auto busy = file_.firstTooBusyAction()) {
            // Their counts multiply: a few bytes could keep one tick from ending.
            engine::logError("{}: action {} runs more than {} steps that take no time in one tick", path, *busy,
                             kMostInstantStepsInOneTick);
            // Failing the stream makes a file that is too busy end like an unreadable one: no
            // actions are kept.
            stream.fail();
        }
    };
    if (!readRecordFile(path, read)) file_ = {};
}

void KivoActionDataManager::registActionCreaterFunc(ActionType type, Factory factory) {
    factories_[type] = std::move(factory);
}

const ControlActionData* KivoActionDataManager::findEntry(int actionId) const {
    return entryAt(file_.actions, actionId);
}

// Children without a factory, or whose factory gives null, are left out, and the parent is built
// from the rest.
Action* KivoActionDataManager::createGameActionBy(const ActionData& node) const {
    const auto factory = factories_.find(node.type);
    if (factory == factories_.end()) return nullptr;

    Children children;
    for (const ActionData& child : node.children) {
        if (Action* built = createGameActionBy(child)) children.push_back(built);
    }
    return factory->second(node, children);
}

Action* KivoActionDataManager::getGameActionBy(int actionId) {
    const ControlActionData* entry = findEntry(actionId);
    if (!entry) return nullptr;
    // An action that cannot be built leaves a null here, so the next request tries again.
    engine::RefPtr<Action>& original = built_[actionId];
    if (!original) original = createGameActionBy(entry->action);
    return original ? original->clone() : nullptr;
}

Action* KivoActionDataManager::getGameActionBy(GameActionID id) {
    // This only warns; the lookup still follows.
    if (id == GameActionID::Invalid) engine::logWarning("InvalidValue Used");
    return getGameActionBy(static_cast<int>(id));
}

bool KivoActionDataManager::setInitDataTo(engine::Node* node, int actionId) const {
    const ControlActionData* entry = findEntry(actionId);
    if (!node || !entry || !entry->hasInitData) return false;

    // The offset is added to the current position, so running the entry twice from (10, 0) with an
    // offset of (5, 0) starts at 15 and then 20. The other properties are overwritten.
    node->setPosition(node->getPosition() + entry->offset);
    node->setColor(entry->colour.color());
    node->setOpacity(entry->colour.a);
    node->setScaleXY(entry->scale);
    node->setRotation3D(entry->rotation);
    return true;
}

void KivoActionDataManager::runActionByNode(engine::Node* node, int actionId, int tag) {
    runActionByNodeBy(node, actionId, {}, tag);
}

void KivoActionDataManager::runActionByNodeBy(engine::Node* node, int actionId, const Wrap& wrap, int tag) {
    if (!node || !findEntry(actionId)) return;
    setInitDataTo(node, actionId);

    Action* action = getGameActionBy(actionId);
    // An entry may have a starting state but no action, so `wrap` has to accept null.
    if (wrap) action = wrap(action);
    // A negative tag leaves the action's own tag alone.
    if (action && tag >= 0) action->setTag(tag);
    node->runAction(action);
}

}  // namespace cc
