/*
 * Reads a curve at a moment by turning the time into a percentage and interpolating between the
 * two points around it.
 */
#include "component/particles/data/TimeLine.h"

#include <algorithm>

namespace cc {

float TimeLine::getTimeLineValue(float time, float duration) const {
    if (points.empty()) return 0;
    const bool isLevel = points.size() <= 2 && points.front().value == points.back().value;
    if (isLevel || duration <= 0) return points.front().value;

    const float percent = time * 100 / duration;
    // The last point is left out of the search and so is the fallback: from (0, 10) to (50, 20),
    // 25 percent gives 15 and 100 gives 30.
    const auto upper = std::find_if(points.begin(), points.end() - 1,
                                    [percent](const Point& point) { return point.percent > percent; });
    if (upper == points.begin()) return upper->value;

    const Point& lower = *(upper - 1);
    const float span = upper->percent - lower.percent;
    return span > 0 ? lower.value + (upper->value - lower.value) * (percent - lower.percent) / span : upper->value;
}

}  // namespace cc
