#pragma once

#include <cassert>
#include <cstddef>
#include <span>
#include <vector>

#include "board/model/IntCoord.h"

/// One value for each cell: nine columns and, except for the ground of a dig level, nine rows.
/// A range-for visits the values in scan order. They keep their addresses until the number of rows changes.
template <typename T>
class Grid {
public:
    explicit Grid(int rows = kBoardSize) : values_(sizeOf(rows)) {}

    int rows() const { return static_cast<int>(values_.size()) / kBoardSize; }
    bool contains(IntCoord cell) const {
        return cell.row >= 0 && cell.col >= 0 && cell.col < kBoardSize && indexOf(cell) < values_.size();
    }

    T& operator[](IntCoord cell) {
        assert(contains(cell));
        return values_[indexOf(cell)];
    }
    const T& operator[](IntCoord cell) const {
        assert(contains(cell));
        return values_[indexOf(cell)];
    }

    void fill(const T& value) { values_.assign(values_.size(), value); }
    void resize(int rows) { values_.resize(sizeOf(rows)); }

    /// Adds `count` rows of another grid, from its row `first` on, below the last row.
    void appendRows(const Grid& source, int first, int count) {
        const auto added = std::span(source.values_).subspan(sizeOf(first), sizeOf(count));
        values_.insert(values_.end(), added.begin(), added.end());
    }

    /// A copy of `count` rows from row `first` on.
    Grid slice(int first, int count) const {
        Grid part(0);
        part.appendRows(*this, first, count);
        return part;
    }

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    static std::size_t sizeOf(int rows) { return static_cast<std::size_t>(rows) * kBoardSize; }
    static std::size_t indexOf(IntCoord cell) { return sizeOf(cell.row) + static_cast<std::size_t>(cell.col); }

    std::vector<T> values_;
};
