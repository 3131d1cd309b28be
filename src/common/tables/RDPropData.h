#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/PlayKinds.h"
#include "common/ItemType.h"
#include "common/tables/RunDataManager.h"
#include "component/animation/AnimationID.h"

namespace zun {

class EditorRow;

/// A booster, in-level or pre-level.
struct Prop {
    std::string name;
    int price = 0;  ///< Of one: in gems for an in-level booster, in coins for a pre-level one.
    cc::AnimationID icon;
    cc::AnimationID useAnimation;  ///< Played once over the cell that it is aimed at.
    std::string description;
    cc::AnimationID shopIcon;    ///< On each of the booster shop's two offers.
    std::string modes;           ///< The names of the game modes that offer it, joined by ";".
    int sortOrder = 0;           ///< The designer's note: the bars show boosters in row order.
    cc::AnimationID shopBanner;  ///< The booster shop's large picture.
    PropId propId = PropId::None;
    ItemType stockId = ItemType::FirstBooster;
    std::string useParticles;  ///< In-level only: the group that starts with `useAnimation`.
    cc::AnimationID lockIcon;
    int unlockLevel = 0;   ///< In-level only: the top level from which it can be used.
    int priceOfThree = 1;  ///< In-level only.
};

/// The boosters of each game mode, in row order.
class PropTable : public RDDelegate {
public:
    const std::vector<Prop>* getPropsByMode(std::string_view modeName) const;
    const Prop* getProp(std::string_view modeName, PropId id) const;

protected:
    /// The columns that both kinds of booster have.
    static Prop readSharedColumns(EditorRow& row);
    void addToItsModes(const Prop& prop);

private:
    std::map<std::string, std::vector<Prop>, std::less<>> propsByMode_;
};

/// The boosters of the bar under the board.
class RDPropData : public PropTable {
public:
    static constexpr Index kIndex = Index::Props;

    void init() override;
};

/// The boosters that are chosen before a level.
class RDPrevPropData : public PropTable {
public:
    static constexpr Index kIndex = Index::PrevProps;

    void init() override;
};

}  // namespace zun
