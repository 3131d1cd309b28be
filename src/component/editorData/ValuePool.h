#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace cc {

/// Keeps each distinct value once, numbered in order of first appearance. Pools hold a few hundred values and are
/// filled once, so they are searched in a line.
template <class T>
class ValuePool {
public:
    std::size_t intern(T value) {
        const auto index = static_cast<std::size_t>(std::find(values_.begin(), values_.end(), value) - values_.begin());
        if (index == values_.size()) values_.push_back(std::move(value));
        return index;
    }

    /// Null for an index that the pool has not given out.
    const T* find(std::size_t index) const { return index < values_.size() ? &values_[index] : nullptr; }

private:
    std::vector<T> values_;
};

/// The entry at an index that comes from data; null if there is none.
template <class T>
const T* entryAt(const std::vector<T>& entries, int index) {
    return index >= 0 && index < std::ssize(entries) ? &entries[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace cc
