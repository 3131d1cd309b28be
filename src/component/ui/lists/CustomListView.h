#pragma once

/// The engine's list, with what paging needs: some slack at the ends, and flicks of a chosen reach and duration.
/// Of several that lie under one finger, only the first to move follows it.

#include "component/CreateT.h"
#include "engine/widgets/ListView.h"

namespace cc {

class CustomListView : public CreateSimpleT<CustomListView, engine::ListView> {
public:
    using CreateT::CreateT;
    ~CustomListView() override;

    /// Makes every flick end on an item, after the seconds that the function gives for the flick's speed.
    void setAttenuatingAutoScrollTimeFunc(std::function<float(float speed)> seconds) {
        flickSeconds_ = std::move(seconds);
    }
    /// For such flicks; below 1 there is no limit.
    void setMaxItemsPerFlick(int items) { maxItemsPerFlick_ = items; }
    /// May change how far any flick carries.
    void setFlickDeltaFilter(std::function<engine::Vec2(engine::Vec2)> filter) { deltaFilter_ = std::move(filter); }
    /// How far past its ends the content may go before it is pulled back.
    void setOutOfBoundaryAllowance(float distance) { allowance_ = distance; }

    /// How far beyond that allowance the content would be after moving by `delta`.
    engine::Vec2 getHowMuchOutOfBoundary(engine::Vec2 delta = {0, 0}) const;
    engine::Vec2 getDestPositionByIndex(int index, engine::Vec2 anchor, engine::Vec2 itemAnchor) {
        return getPositionShowingItem(index, anchor, itemAnchor);
    }

protected:
    void dragBy(engine::Vec2 delta) override;
    void endDrag(engine::Vec2 velocity) override;
    void fling(engine::Vec2 delta, engine::Vec2 velocity) override;
    engine::Vec2 getOvershoot(engine::Vec2 position) const override;

private:
    std::function<float(float)> flickSeconds_;
    std::function<engine::Vec2(engine::Vec2)> deltaFilter_;
    int maxItemsPerFlick_ = -1;
    float allowance_ = 0;
    bool yieldedDrag_ = false;
};

}  // namespace cc
