#pragma once

#include <vector>

#include "board/model/GameBoardActionDataSet.h"

/// A list of action records in numbered slots. A new record takes the first free slot, and records are stepped in
/// slot order, so slot order is outcome order.
///
/// A removed record stays readable until `sweep`, which the board calls between frames. A step may therefore remove
/// its own record, and its stepper ask `holds` afterwards.
class ActionList {
public:
    GameBoardActionDataSet& add(ActionPtr record);
    /// Empties the record's slot. Nothing happens if it has gone already.
    void remove(GameBoardActionDataSet& record);
    /// Puts a record, or null, in place of whatever a slot holds. An index outside the list is ignored.
    void replace(int index, ActionPtr record);
    /// Frees the records removed since the last call.
    void sweep() { removed_.clear(); }

    bool holds(const GameBoardActionDataSet& record) const { return at(record.listIndex) == &record; }
    /// Null for a free slot or an index outside the list.
    GameBoardActionDataSet* at(int index) const {
        return index >= 0 && index < slotCount() ? slots_[static_cast<std::size_t>(index)].get() : nullptr;
    }
    int slotCount() const { return static_cast<int>(slots_.size()); }
    int count() const { return count_; }
    bool empty() const { return count_ == 0; }

    /// Visits the records in slot order. The list may change meanwhile: a record added to a later slot is visited too.
    template <typename Visit>
    void forEach(Visit visit) const {
        for (int index = 0; index < slotCount() && !empty(); ++index) {
            if (auto* record = at(index)) visit(*record);
        }
    }

private:
    std::vector<ActionPtr> slots_;
    std::vector<ActionPtr> removed_;
    int count_ = 0;
};
