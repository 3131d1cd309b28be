#pragma once

#include <string>
#include <vector>

#include "component/actions/ActionData.h"

namespace cc {

class InputStream;

/// Distinct values of one kind, numbered in the order first met.
template <class T>
struct ValuePool {
    std::vector<T> values;

    /// Zero or empty if there is no such index.
    const T& at(int index) const {
        static const T kAbsent{};
        return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : kAbsent;
    }
};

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
