/*
 * Turns a level or a height into its page and back through one pair of sums that takes either
 * measure by member pointer, skipping whole cycles by arithmetic from the constructor's total and
 * walking only the rest.
 */
#include "screens/map/pages/PageStack.h"

#include <utility>

PageStack::PageStack(Shape first, std::vector<Shape> cycle) : first_(first), cycle_(std::move(cycle)) {
    for (const Shape& page : cycle_) {
        wholeCycle_.levels += page.levels;
        wholeCycle_.height += page.height;
    }
}

int PageStack::getPageIndexWithLevel(int level) const {
    return pageReaching(level, &Shape::levels);
}

int PageStack::getStartLevelWithPageIndex(int page) const {
    return below(page, &Shape::levels);
}

int PageStack::getPagePositionYWithIndex(int page) const {
    return below(page, &Shape::height);
}

int PageStack::getPageIndexWithPositionY(int y) const {
    return pageReaching(y, &Shape::height);
}

int PageStack::below(int page, Measure measure) const {
    if (page <= kFirstPage) return 0;
    const int pagesPerCycle = static_cast<int>(cycle_.size());
    int sum = first_.*measure + page / pagesPerCycle * wholeCycle_.*measure;
    for (int inCycle = 0; inCycle < page % pagesPerCycle; ++inCycle) sum += cycle_[inCycle].*measure;
    return sum;
}

int PageStack::pageReaching(int amount, Measure measure) const {
    if (amount <= first_.*measure) return kFirstPage;
    // The - 1 keeps an amount that just fills a cycle inside it. After a first page of 10, a cycle
    // of 20 and 15 puts 45 on page 1 (34 / 35 = 0, then one step) and 46 on page 2.
    const int wholeCycles = (amount - first_.*measure - 1) / wholeCycle_.*measure;
    int page = wholeCycles * static_cast<int>(cycle_.size());
    while (below(page + 1, measure) < amount) ++page;
    return page;
}
