#pragma once

#include <string>
#include <vector>

#include "component/ui/UICustomBase.h"
#include "widgets/MapSaleProductType.h"

class ScrollMap;

namespace zun {

/// The map screen, "map": the scrolling map, the lives and currency above it, the menu below, and a button at its side
/// for each running offer. It is built anew on every return to the map, and takes no touches until its entry
/// (entry/MapEntry.h) has played.
class UIFormMainMenu : public cc::UICustomBase {
public:
    explicit UIFormMainMenu(cc::CustomControlCreateFuncParameters&& parameters);

    /// Null if its pages could not be read.
    ScrollMap* scrollMap() const { return scrollMap_; }

    /// Whether the offer has a button.
    bool checkBtnEnable(MapSaleProductType type) const;
    /// The name of the element where the next offer's button will stand; empty if there is no room.
    std::string findEmptyIconOr();

    /// Slides the bars out of the way of dialogs, and back.
    void update(float seconds) override;
    void onExit() override;

private:
    void initScrollMap();
    void addUIGroup();
    /// Hides the elements until the event brings them in.
    void holdBackUntil(const char* event, const std::vector<const char*>& elements);
    void loadMapSalesProduct(bool withAction);
    void slideBars(bool shown);

    const int topLevelAtEntry_;
    ScrollMap* scrollMap_ = nullptr;
    bool barsShown_ = true;
};

}  // namespace zun
