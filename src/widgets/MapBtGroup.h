#pragma once

#include "component/ui/UIBase.h"
#include "widgets/MapSaleProductType.h"

/// The button of one offer, as it stands at the side of the map, with the offer's progress or the time it has left.
/// What a tap opens is up to the layout "iconlist". The countdowns follow their managers; the rest is read once.
class MapBtGroup : public cc::CreateT<MapBtGroup, engine::Node> {
public:
    MapBtGroup(MapSaleProductType type, bool playEnter, bool touchDisabled);

private:
    void createItem(MapSaleProductType type);
    void showSeasonalPack();
    void showTreat();
    void showPiggyBank();
    void showFirstValuePack();

    engine::RefPtr<cc::UIBase> layout_;
    bool playEnter_;
    bool touchDisabled_;
};
