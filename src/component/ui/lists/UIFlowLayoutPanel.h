#pragma once

/// Sets its items side by side, and starts a new row when one doesn't fit. It grows taller if the rows need it.

#include "component/ui/UIBase.h"

namespace cc {

class UIFlowLayoutPanel : public CreateT<UIFlowLayoutPanel, UIBase> {
public:
    enum class FlowHorizontalLayoutType { Left = 0, Centre = 1, Right = 2 };
    enum class FlowVerticalLayoutType { Top = 0, Middle = 1, Bottom = 2 };

    struct Flow {
        FlowHorizontalLayoutType rows = FlowHorizontalLayoutType::Left;
        /// Each item within its row.
        FlowVerticalLayoutType items = FlowVerticalLayoutType::Middle;
        /// All the rows together within the panel.
        FlowVerticalLayoutType block = FlowVerticalLayoutType::Middle;
        engine::Vec2 gap{0, 0};
    };

    UIFlowLayoutPanel(const std::string& formName, const std::string& elementName, const UISourceControlData& data);
    UIFlowLayoutPanel(engine::Size size, const Flow& flow);

    void pushBack(UIBase* item);
    /// The item leaves the flow at once, and the scene on the next tick.
    void remove(UIBase* item);
    void remove(int index);
    void removeAll();

    /// On at first: every change is followed by `doLayout`.
    void setAutoLayout(bool automatic) { layoutIsAutomatic_ = automatic; }
    void doLayout();

private:
    struct Row {
        std::vector<UIBase*> items;
        engine::Size size;
    };

    std::vector<Row> breakIntoRows() const;
    void placeRow(const Row& row, float top);

    Flow flow_;
    Elements items_;
    bool layoutIsAutomatic_ = true;
};

}  // namespace cc
