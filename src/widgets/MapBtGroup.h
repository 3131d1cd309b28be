#pragma once

#include "component/ui/UIBase.h"
#include "widgets/MapSaleProductType.h"

/// The button of one offer, as it stands at the side of the map.
class MapBtGroup : public cc::CreateT<MapBtGroup, engine::Node> {
public:
    MapBtGroup(MapSaleProductType /*type*/, bool /*playEnter*/, bool /*touchDisabled*/) {}
};
