#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "component/SingletonT.h"
#include "component/actions/ActionFile.h"
#include "engine/actions/Action.h"

namespace cc {

/// The animations that layouts, tutorials and code refer to by number.
///
/// The engine action of an id is built the first time it is asked for, by the factories that
/// `KivoActionCreater::init` registers, and every caller gets a copy of its own.
class KivoActionDataManager : public SingletonT<KivoActionDataManager> {
public:
    using Children = std::vector<engine::Action*>;
    /// Makes the action of one node from its values and its built children; may return null.
    using Factory = std::function<engine::Action*(const ActionData&, const Children&)>;
    /// Is given an entry's action, or null if it has none, and returns the one to run.
    using Wrap = std::function<engine::Action*(engine::Action*)>;

    void initWithFile(const std::string& path);
    void registActionCreaterFunc(ActionType type, Factory factory);

    /// A fresh copy; null if the id is unknown or has no action.
    engine::Action* getGameActionBy(int actionId);
    engine::Action* getGameActionBy(GameActionID id);
    engine::Action* createGameActionBy(const ActionData& node) const;

    /// Puts a node in the entry's initial state, whose offset is added to where the node is. False if there is none.
    bool setInitDataTo(engine::Node* node, int actionId) const;
    /// The initial state, then the action. A null node or an unknown id does nothing.
    void runActionByNode(engine::Node* node, int actionId, int tag = engine::kNoTag);
    void runActionByNodeBy(engine::Node* node, int actionId, const Wrap& wrap, int tag = engine::kNoTag);

    int getIntDataByFindIndex(int index) const { return valueAt(file_.ints, index); }
    float getFloatDataByFindIndex(int index) const { return valueAt(file_.floats, index); }
    const engine::Vec2& getVec2DataByFindIndex(int index) const { return valueAt(file_.points, index); }
    const engine::Vec3& getVec3DataByFindIndex(int index) const { return valueAt(file_.vectors, index); }
    const std::string& getStringDataByFindIndex(int index) const { return valueAt(file_.texts, index); }

private:
    /// Zero or empty if there is no such index.
    template <class T>
    static const T& valueAt(const ValuePool<T>& pool, int index) {
        static const T kAbsent{};
        const T* value = pool.find(static_cast<std::size_t>(index));
        return value ? *value : kAbsent;
    }

    const ControlActionData* findEntry(int actionId) const;

    std::map<ActionType, Factory> factories_;
    ActionFile file_;
    std::map<int, engine::RefPtr<engine::Action>> built_;
};

}  // namespace cc
