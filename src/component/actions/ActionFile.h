#pragma once

#include <optional>
#include <string>
#include <vector>

#include "component/actions/ActionData.h"
#include "component/actions/StepCost.h"
#include "component/editorData/ValuePool.h"

namespace cc {

class InputStream;

/// The contents of "gameaction.bin".
struct ActionFile {
    std::vector<SourceActionType> types;
    std::vector<ControlActionData> actions;
    ValuePool<int> ints;
    ValuePool<float> floats;
    ValuePool<engine::Vec2> points;
    ValuePool<engine::Vec3> vectors;
    ValuePool<std::string> texts;

    /// The stream says whether it went well.
    static ActionFile read(InputStream& stream);

    /// With the values that the node's factory would find.
    StepCost costOf(const ActionData& node) const;
    /// The id of the first entry whose action is too busy for one tick (`StepCost::isTooBusy`), if any.
    std::optional<int> firstTooBusyAction() const;
};

}  // namespace cc
