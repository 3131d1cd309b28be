// The half of ExtendParticleDataManager that turns motion paths into actions.

#include <algorithm>

#include "component/particles/ExtendParticleDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"

namespace cc {
namespace {

namespace act = engine::act;
using engine::Action;
using engine::Vec2;
using Manager = ExtendParticleDataManager;

/// Runs that are drawn anew are all built at once, so their number has to be sane.
constexpr int kMostRedrawnRuns = 1000;

float draw(const Ranged<float>& ranged) {
    return ranged.value + ranged.range * engine::Random::looks().signedUnit();
}

// Each axis gets its own random factor, so a scale with equal ranges on x and y can still come out
// uneven.
template <class Vector>
Vector draw(const Ranged<Vector>& ranged) {
    Vector drawn;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        drawn[axis] = draw(Ranged<float>{ranged.value[axis], ranged.range[axis]});
    }
    return drawn;
}

Vec2 drawFlat(const Ranged<engine::Vec3>& ranged) {
    return Vec2(draw(ranged));
}

Action* moveOf(const PathPointData& step, float duration) {
    switch (step.type) {
        case PathPointData::Type::Straight: return act::moveBy(duration, drawFlat(step.move));
        case PathPointData::Type::Bezier:
            return act::bezierBy(duration, {drawFlat(step.control1), drawFlat(step.control2), drawFlat(step.move)});
    }
    return nullptr;
}

// `changeOf` takes plain function pointers on one vector, so this and `scaleBy` bring the scale
// calls into that shape; z is drawn but not used.
Action* scaleTo(float duration, engine::Vec3 scale) {
    return act::scaleTo(duration, scale.x, scale.y);
}

Action* scaleBy(float duration, engine::Vec3 factor) {
    return act::scaleBy(duration, factor.x, factor.y);
}

template <class Vector>
Action* changeOf(const PathPointData::Change<Vector>& change, float duration, Action* (*to)(float, Vector),
                 Action* (*by)(float, Vector)) {
    if (!change.enabled) return nullptr;
    // The amount is drawn when the action is built, not when it runs, so an action that is
    // repeated shows the same change each time.
    return Manager::createEaseAction(change.easeType, (change.relative ? by : to)(duration, draw(change.amount)));
}

Action* stepOf(const PathPointData& step) {
    // The move and the changes share one drawn duration, so they end together. A wide range can
    // push the draw below 0: 0.2 with a spread of -0.5 gives -0.3, which becomes 0.
    const float duration = std::max(0.f, draw(step.duration));
    std::vector<Action*> parts{Manager::createEaseAction(step.easeType, moveOf(step, duration)),
                               changeOf(step.rotation, duration, act::rotate3DTo, act::rotate3DBy),
                               changeOf(step.scale, duration, scaleTo, scaleBy),
                               changeOf(step.skew, duration, act::skewTo, act::skewBy)};
    for (const EventData& event : step.events) {
        parts.push_back(act::callWithNode([event](engine::Node& node) {
            Manager::instance().fireEvent(event, node, {0, 0});
        }));
    }
    return act::spawn(parts);
}

Action* oneRunOf(const PathData& path) {
    if (path.points.empty()) return nullptr;
    std::vector<Action*> steps;
    for (const PathPointData& step : path.points) steps.push_back(stepOf(step));
    return Manager::createEaseAction(path.easeType, act::sequence(steps));
}

Action* allRunsOf(const PathData& path, ParticleNode& node) {
    Action* first = oneRunOf(path);
    if (!first) return nullptr;
    // Without redraw one built action is repeated, with the same random values in each run. A
    // negative count is taken as 0.
    if (!path.redraw) return path.loop ? act::repeatForever(first) : act::repeat(first, std::max(0, path.repeatCount));
    if (path.loop) {
        // Each round goes back through `runPathToNode`, which puts the node at a newly drawn start
        // and builds the next run.
        return act::sequence(
            {first, act::call([name = path.name, &node] { Manager::instance().runPathToNode(name, &node); })});
    }

    std::vector<Action*> runs;
    // A count of 3 uses `first` and builds two more; 5000 is cut to 1000.
    for (int run = 0; run < std::min(path.repeatCount, kMostRedrawnRuns); ++run) {
        runs.push_back(run == 0 ? first : oneRunOf(path));
    }
    return Manager::createEaseAction(path.easeType, act::sequence(runs));
}

}  // namespace

Action* Manager::createEaseAction(EaseType type, Action* action) {
    if (type == EaseType::None) return action;
    const auto ease = toEngineEase(type);
    return ease ? act::ease(*ease, action) : nullptr;
}

const PathData& Manager::getPathData(const std::string& name) const {
    // Static, so that the reference returned for an unknown name stays valid after the call.
    static const PathData kNoPath;
    const PathData* path = findRecord(file_.paths, name);
    return path ? *path : kNoPath;
}

// The node is only checked for null. The action covers one run, whatever the path's loop and
// repeat settings, and is not given the path tag here.
Action* Manager::getPathAction(const std::string& name, const engine::Node* node) const {
    return node ? oneRunOf(getPathData(name)) : nullptr;
}

void Manager::runPathToNode(const std::string& name, ParticleNode* node) const {
    const PathData* path = findRecord(file_.paths, name);
    if (!node || !path) return;
    // The start is counted from the base position, not from where the node is now, so restarts do
    // not pile up: base (100, 50) and a drawn offset of (10, 0) give (110, 50) each time.
    node->setPosition(node->getBasePosition() + drawFlat(path->startOffset));
    if (Action* action = allRunsOf(*path, *node)) node->runAction(action->setTag(ParticleNode::kPathActionTag));
}

}  // namespace cc
