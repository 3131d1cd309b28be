#pragma once

#include <string>
#include <vector>

#include "component/actions/ActionData.h"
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
};

}  // namespace cc
