/*
 * Fills and empties the slots of an action list. Adding and removing both go through `replace`,
 * which keeps the count and the records' indices right.
 */
#include "board/model/ActionList.h"

#include <algorithm>

GameBoardActionDataSet& ActionList::add(ActionPtr record) {
    const auto index = static_cast<int>(std::ranges::find(slots_, ActionPtr()) - slots_.begin());
    // No free slot was found, so the list grows; `replace` ignores an index outside it.
    if (index == slotCount()) slots_.emplace_back();
    // Taken before the move empties `record`.
    GameBoardActionDataSet& added = *record;
    replace(index, std::move(record));
    return added;
}

void ActionList::remove(GameBoardActionDataSet& record) {
    if (holds(record)) replace(record.listIndex, nullptr);
}

void ActionList::replace(int index, ActionPtr record) {
    if (index < 0 || index >= slotCount()) return;
    ActionPtr& slot = slots_[static_cast<std::size_t>(index)];
    if (slot) {
        slot->detach();
        // Kept until `sweep`, so references to the record stay valid.
        removed_.push_back(std::move(slot));
        --count_;
    }
    if (record) {
        record->listIndex = index;
        ++count_;
    }
    slot = std::move(record);
}
