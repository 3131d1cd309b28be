#pragma once

#include <cstddef>

#include "pack/source/Value.h"

namespace pack::layouts {

/// A rectangle on the design screen, y up.
struct Box {
    Point centre;
    Point size;
};

inline constexpr Box kDesignScreen{{360, 640}, {720, 1280}};

/// Reads an element's `size`, `from` and `at`. Without a `size` it has the natural one.
Box readBox(const Value& element, const Box& parent, Point naturalSize);

/// The screen edges that an element on the form itself stays with, by its `from`, as cc::alignment bits.
int readAlignment(const Value& element);

/// How far a parent's `spread` and `columns` move one of its children.
Point spreadOffset(const Value& parent, std::size_t index, std::size_t count);

}  // namespace pack::layouts
