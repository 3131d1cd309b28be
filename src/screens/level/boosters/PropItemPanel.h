#pragma once

#include <string_view>
#include <vector>

#include "board/model/PlayKinds.h"
#include "screens/level/boosters/PropItem.h"

/// The bar under the board: a row of the boosters that a game mode offers. It may be empty.
class PropItemPanel : public cc::CreateT<PropItemPanel, engine::Node> {
public:
    explicit PropItemPanel(std::string_view modeName);

    const std::vector<PropItem*>& items() const { return items_; }
    void registerUsePropCallback(const PropItem::UseCallback& callback);
    void setAllTouchEnable(bool enable);

    /// In world space; (0, 0) for a booster that is not in the bar.
    engine::Vec2 getTouchPropItemPos(PropId id) const;
    void showFinger(PropId id);
    void hideFinger(PropId id);

    /// Draws the badges of all the buttons over all the buttons.
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    PropItem* findItem(PropId id) const;

    std::vector<PropItem*> items_;
};
