/*
 * Works out where the box belongs from its place type, the visible screen and its parent, and
 * moves it there before each enter action.
 */
#include "component/ui/controls/UIRelativeBox.h"

#include <algorithm>

#include "component/ui/layout/ControlFields.h"
#include "engine/scene/Viewport.h"

namespace cc {

UIRelativeBox::UIRelativeBox(const std::string& formName, const std::string& elementName,
                             const UISourceControlData& data)
    : type_(ControlFields<ControlType::RelativeBox>(data).choice<PositionType>("place")) {
    initFromLayout(formName, elementName, data);
}

void UIRelativeBox::reLocate() {
    const auto* parent = dynamic_cast<const UIBase*>(getParent());
    if (!parent || type_ < PositionType::Centre || type_ > PositionType::Right) return;

    const engine::Viewport& viewport = engine::Viewport::instance();
    const engine::Vec2 size = getDesignRect().size().toVec2();
    const engine::Vec2 side = anchorFraction(type_);
    // Along an axis from 0 to 1000, a box 100 wide gets its centre at 50 for side 0, 500 for 0.5
    // and 950 for 1.
    const auto centreWithin = [&](const engine::Rect& area) {
        return area.origin() + size / 2.f + side * (area.size().toVec2() - size);
    };

    const engine::Vec2 onScreen = centreWithin(viewport.getVisibleRect());
    engine::Vec2 centre = liesDirectlyOnForm() ? onScreen : centreWithin(parent->getTouchRectInWorldTransform());
    for (int axis : {0, 1}) {
        // Only an axis that is aligned to an edge is held on the screen; a centred one follows the
        // parent freely.
        if (side[axis] == 0) centre[axis] = std::max(centre[axis], onScreen[axis]);
        if (side[axis] == 1) centre[axis] = std::min(centre[axis], onScreen[axis]);
    }
    // The rectangle is measured from the top: with a design height of 720, a centre at 600 and a
    // height of 100 give a top of 70.
    placeAt({centre.x - size.x / 2, viewport.getDesignSize().height - centre.y - size.y / 2, size.x, size.y});
}

void UIRelativeBox::beforeRunEnterAction() {
    reLocate();
    UIBase::beforeRunEnterAction();
}

}  // namespace cc
