#pragma once

#include <map>
#include <string>
#include <string_view>

#include "common/tables/RunDataManager.h"
#include "component/animation/AnimationID.h"

namespace zun {

struct Effect {
    std::string name;
    cc::AnimationID animation;
    std::string description;  ///< This and the next are the designer's notes.
    std::string remark;
};

/// The animations that the board's view asks for by name.
class RDEffectData : public RDDelegate {
public:
    static constexpr Index kIndex = Index::Effects;

    void init() override;

    const Effect* getEffectByName(std::string_view name) const;

private:
    std::map<std::string, Effect, std::less<>> effects_;
};

}  // namespace zun
