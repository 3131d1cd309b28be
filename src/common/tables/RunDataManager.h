#pragma once

#include <map>
#include <memory>

#include "common/tables/RDDelegate.h"
#include "component/SingletonT.h"

namespace zun {

/// Owns the run-data tables, which are empty until `initDatas`. Read one through `runData`:
///
///     const Item* gem = runData<RDItemData>().getItemById(ItemType::Gems);
class RunDataManager : public cc::SingletonT<RunDataManager> {
public:
    using Index = RDDelegate::Index;

    RunDataManager();

    /// Once, after "gamedata.bin" has been read.
    void initDatas();

    const RDDelegate& getData(Index index) const { return *tables_.at(index); }

private:
    template <class... Tables>
    void create();

    std::map<Index, std::unique_ptr<RDDelegate>> tables_;
};

template <class Table>
const Table& runData() {
    return static_cast<const Table&>(RunDataManager::instance().getData(Table::kIndex));
}

}  // namespace zun
