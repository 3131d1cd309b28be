#pragma once

#include <string>
#include <vector>

#include "common/tables/RunDataManager.h"

namespace zun {

/// A chapter of the campaign.
struct Map {
    int id = 0;
    std::string name;
    int levelCount = 0;
    std::string description;
};

/// The chapters, in the order of play.
class RDMapData : public RDDelegate {
public:
    static constexpr Index kIndex = Index::Maps;

    void init() override;

    /// By position.
    const Map* getMapById(int index) const;
    /// How many levels come before the map at that position.
    int getLevelIdByMapId(int index) const;

private:
    std::vector<Map> maps_;
};

}  // namespace zun
