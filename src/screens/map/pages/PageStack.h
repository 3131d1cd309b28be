#pragma once

#include <vector>

/// Where the map's pages lie, and which levels they hold. Above the first page a few pages repeat without end.
/// Those are counted from 0; the first page is `kFirstPage`.
class PageStack {
public:
    struct Shape {
        int levels = 0;
        int height = 0;
    };

    static constexpr int kFirstPage = -1;

    PageStack() = default;
    /// Every page of the cycle needs a level and a height.
    PageStack(Shape first, std::vector<Shape> cycle);

    int firstPageLevels() const { return first_.levels; }
    int getPageIndexWithLevel(int level) const;
    /// The level before the page's first.
    int getStartLevelWithPageIndex(int page) const;
    /// Of its lower edge.
    int getPagePositionYWithIndex(int page) const;
    /// An edge belongs to the page below it.
    int getPageIndexWithPositionY(int y) const;

private:
    using Measure = int Shape::*;

    /// The sum over the pages below this one.
    int below(int page, Measure measure) const;
    /// The page with which that sum reaches `amount`.
    int pageReaching(int amount, Measure measure) const;

    Shape first_;
    std::vector<Shape> cycle_;
    Shape wholeCycle_;
};
