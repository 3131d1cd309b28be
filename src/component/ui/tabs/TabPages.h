#pragma once

/// The pages of a tab strip: one form for each open entry, side by side in a list that is swiped a page at a time.

#include <set>

#include "component/ui/UIBase.h"
#include "component/ui/lists/CustomListView.h"

namespace cc {

/// The width of one page in the list: that of the widest screen.
constexpr float designItemWidth = 960;

class TabPages : public CustomListView {
public:
    /// A drag that is `progress` (0..1) of the way from one entry's page to another's.
    struct Drag {
        int from;
        int to;
        float progress;
    };

    /// Entry k shows the form `formNames[k]`; one that cannot be built has no page.
    explicit TabPages(const std::vector<std::string>& formNames);

    /// Lists the pages of all entries but the locked ones, and jumps to that of `current`.
    void refreshFormLvMapInfo(const std::set<int>& locked, int current);
    /// These do nothing, and give false, for an entry without a page.
    bool scrollToEntry(int entry);
    bool jumpToEntry(int entry);

    /// The entry whose page is nearest to the middle; nothing if there are no pages.
    std::optional<int> getNearestEntry();
    std::optional<Drag> getDragFrom(int entry);

    void onExit() override;

private:
    std::optional<int> itemOf(int entry) const;

    /// By entry; null where there is no form.
    std::vector<engine::RefPtr<UIBase>> forms_;
    std::vector<int> entryOfItem_;
};

}  // namespace cc
