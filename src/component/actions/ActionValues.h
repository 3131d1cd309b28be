#pragma once

#include "component/actions/KivoActionDataManager.h"

namespace cc {

/// The values of one action node by position, for its factory. A position that the node lacks is zero or empty.
class ActionValues {
public:
    ActionValues(const KivoActionDataManager& manager, const ActionData& node) : manager_(manager), node_(node) {}

    /// Every action that takes time has it first.
    float duration() const { return number(0); }

    int integer(int position) const { return manager_.getIntDataByFindIndex(poolIndex(position)); }
    std::uint8_t byte(int position) const { return static_cast<std::uint8_t>(integer(position)); }
    float number(int position) const { return manager_.getFloatDataByFindIndex(poolIndex(position)); }
    engine::Vec2 point(int position) const { return manager_.getVec2DataByFindIndex(poolIndex(position)); }
    engine::Vec3 vector(int position) const { return manager_.getVec3DataByFindIndex(poolIndex(position)); }
    std::string text(int position) const { return manager_.getStringDataByFindIndex(poolIndex(position)); }

private:
    int poolIndex(int position) const {
        return position < static_cast<int>(node_.values.size()) ? node_.values[position] : -1;
    }

    const KivoActionDataManager& manager_;
    const ActionData& node_;
};

/// A row of a table of factories for the types that have values and no children.
struct LeafFactory {
    ActionType type;
    engine::Action* (*make)(const ActionValues&);
};

}  // namespace cc
