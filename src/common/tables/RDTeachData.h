#pragma once

#include <map>
#include <string>

#include "common/tables/RunDataManager.h"

namespace zun {

/// The tutorial of a level.
struct Teach {
    /// Rows of any other kind start no tutorial.
    enum class Kind { AtLevelStart = 0 };

    int levelId = 0;
    int teachIndex = 0;  ///< For `cc::TeachManager::runTeachByIndex`.
    Kind kind = Kind::AtLevelStart;
    std::string remark;
};

/// Which levels have a tutorial.
class RDTeachData : public RDDelegate {
public:
    static constexpr Index kIndex = Index::Teach;

    void init() override;

    const Teach* getTeachData(int levelId) const;
    const std::map<int, Teach>& getTeachDataMap() const { return teachByLevel_; }

private:
    std::map<int, Teach> teachByLevel_;
};

}  // namespace zun
