#pragma once

/// A strip of tabs, of which the selected one is wider than the rest. Entries can be locked. If the layout names a
/// form for each, those are pages behind the strip: a tap turns to its page, and a swipe selects its tab.

#include <set>

#include "component/ui/tabs/DynamicControlNode.h"

namespace cc {

class TabPages;

class UIDynamicCheckBoxGroup : public CreateT<UIDynamicCheckBoxGroup, UIBase> {
public:
    // clang-format off
    enum class TipNodePosType { Left, TopLeft, BottomLeft, Centre, Top, Bottom, Right, TopRight, BottomRight };
    // clang-format on

    UIDynamicCheckBoxGroup(const std::string& formName, const std::string& elementName,
                           const UISourceControlData& data);

    int getCurrentIndex() const { return current_; }
    /// As if the entry were tapped, locked or not. Changes within one tick make one transition.
    void setCurLayerIndex(int index);
    void setControlUnOpen(int index);
    void removeControlUnOpen(int index);

    /// Turns to an entry's page, unless that is the one last turned to and `force` is not set.
    void setCurrentLayerByIndex(int index, bool force);
    void jumpToIndex(int index);

    /// Hangs an icon, hidden, on an entry.
    void setNodeTipIcon(engine::Node* icon, int index, int tag, TipNodePosType place);
    void setNodeTipIconPosOffset(int index, int tag, engine::Vec2 offset);
    void showNodeTipIcon(int index, int tag, bool show);
    engine::Node* getTipIcon(int index, int tag) const;

    void onChildCreateComplete() override;
    void onFormReadyLogic() override;
    void update(float seconds) override;

private:
    void readStyle(const UISourceControlData& data);
    void createEntries(const UISourceControlData& data);
    void createPages(const std::vector<std::string>& formNames, int z);
    void listen();
    void onTapAt(float x);
    void followPages();

    bool hasEntry(int index) const { return index >= 0 && index < std::ssize(entries_); }
    float selectedWidth() const { return getContentSize().width * selectedShare_; }
    float unselectedWidth() const;
    /// The middle of an entry in the strip, while `selected` is the selected one.
    float middleOf(int index, int selected) const;
    void layOut();
    void showEntries(const TabMotion* motion);
    void locksChanged();

    TabStyle style_;
    TabMotion transition_;
    TabMotion highlightMotion_;
    float selectedShare_ = 0;
    int selectAction_ = kNoAction;
    bool keepsTouch_ = false;

    engine::RefPtr<engine::Node> strip_;
    engine::RefPtr<engine::Node> highlight_;
    std::vector<engine::RefPtr<DynamicControlNode>> entries_;
    engine::RefPtr<TabPages> pages_;
    std::set<int> locked_;
    int current_ = 0;
    int currentPage_ = -1;
    bool changed_ = false;
};

}  // namespace cc
