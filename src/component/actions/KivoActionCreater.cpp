/*
 * Teaches the action manager how to build an engine action from each type of node. `init`
 * registers one factory per type: leaves come from tables of plain functions that read their
 * values by position, while sequences, repeats and eases are made from children that the manager
 * has already built. The enums give the positions of the values, so they have to agree with the
 * layout of the action file. `init` must run before the first action is asked for, because the
 * manager builds nothing for a type without a factory.
 */
#include "component/actions/KivoActionCreater.h"

#include "component/Tools.h"
#include "component/actions/CallActions.h"
#include "component/actions/ShaderUniformActions.h"
#include "engine/actions/Actions.h"

namespace cc {
namespace {

namespace act = engine::act;
using engine::Action;
using engine::Ease;
using Children = KivoActionDataManager::Children;
using Type = ActionType;
using Values = const ActionValues&;

// Where each kind of node keeps its values. A kind that takes time has its duration first (`ActionValues::duration`).
enum MoveField : int { kMovePoint = 1 };
/// Of scales and skews.
enum PairField : int { kAlongX = 1, kAlongY };
// One vector value holds all three angles.
enum RotateField : int { kAngles = 1 };
// The point and the height are a point and a float, but the number of jumps is an integer, so each
// is looked up in a different pool.
enum JumpField : int { kJumpPoint = 1, kJumpHeight, kJumps };
// Three point values: two handles and the end.
enum BezierField : int { kFirstControl = 1, kSecondControl, kCurveEnd };
enum FadeField : int { kOpacity = 1 };
/// Of a tint to a colour, or by a change of each channel.
enum TintField : int { kRed = 1, kGreen, kBlue };
enum BlinkField : int { kBlinks = 1 };
/// The eye's distance and its change play no part without perspective.
enum OrbitField : int { kEyeDistance = 1, kEyeDistanceChange, kAngleZ, kAngleZChange, kAngleX, kAngleXChange };
/// The points fill `kSplinePointCount` positions from the first.
enum CardinalSplineField : int { kTension = 1, kCardinalPoints };
// Without a tension the points start one position earlier: they fill 1 to 10 here and 2 to 11 in a
// cardinal spline.
enum CatmullRomField : int { kCatmullRomPoints = 1 };
// The two ends are floats, and the uniform's name is a text.
enum TweenUniformField : int { kTweenFrom = 1, kTweenTo, kTweenedUniform };
/// Four components, written as "x|y|z|w".
enum SetUniformField : int { kUniformToSet = 0, kComponents };
// A repeat has no duration, so its count is at position 0. `ActionFile::costOf` reads the count
// from there as well, and the two must stay the same, or the check for busy actions would judge
// another count than the one that runs.
enum RepeatField : int { kRepeats = 0 };

// Reads two separate floats, unlike the moves, which keep both coordinates in one point value.
engine::Vec2 pairOf(Values values) {
    return {values.number(kAlongX), values.number(kAlongY)};
}

template <Action* (*make)(float, float, float)>
Action* scale(Values values) {
    const engine::Vec2 factors = pairOf(values);
    return make(values.duration(), factors.x, factors.y);
}

template <Action* (*make)(float, engine::Vec2, float, int)>
Action* jump(Values values) {
    return make(values.duration(), values.point(kJumpPoint), values.number(kJumpHeight), values.integer(kJumps));
}

act::Bezier bezierOf(Values values) {
    return {values.point(kFirstControl), values.point(kSecondControl), values.point(kCurveEnd)};
}

// Collects the used points in order and closes the gaps: ten slots with three filled give three
// points. One coordinate of -1 is enough to drop a point, so (-1, 50) is left out. A slot beyond
// the node's values reads as (0, 0), which counts as a real point.
std::vector<engine::Vec2> splinePoints(Values values, int firstPosition) {
    std::vector<engine::Vec2> points;
    for (int slot = 0; slot < kSplinePointCount; ++slot) {
        const engine::Vec2 point = values.point(firstPosition + slot);
        if (point.x != kUnusedSplineCoordinate && point.y != kUnusedSplineCoordinate) points.push_back(point);
    }
    return points;
}

template <Action* (*make)(float, std::vector<engine::Vec2>, float)>
Action* cardinalSpline(Values values) {
    return make(values.duration(), splinePoints(values, kCardinalPoints), values.number(kTension));
}

// Uses the same engine functions as the cardinal spline, with a fixed tension in place of one from
// the file.
template <Action* (*make)(float, std::vector<engine::Vec2>, float)>
Action* catmullRom(Values values) {
    return make(values.duration(), splinePoints(values, kCatmullRomPoints), act::kCatmullRomTension);
}

// Channels are cut down to a byte, so 255 stays 255 but 256 becomes 0.
Action* tintTo(Values values) {
    return act::tintTo(values.duration(), {values.byte(kRed), values.byte(kGreen), values.byte(kBlue)});
}

// Changes are signed, since a channel may go down: they are narrowed to 16 bits and not to a byte,
// which would turn -20 into 236.
Action* tintBy(Values values) {
    const auto delta = [&](int position) { return static_cast<std::int16_t>(values.integer(position)); };
    return act::tintBy(values.duration(), delta(kRed), delta(kGreen), delta(kBlue));
}

Action* orbit(Values values) {
    return act::orbit(values.duration(), {values.number(kAngleZ), values.number(kAngleZChange), values.number(kAngleX),
                                          values.number(kAngleXChange)});
}

Action* tweenUniform(Values values) {
    return ShaderUniformFloatChangeTo::create(values.duration(), values.number(kTweenFrom), values.number(kTweenTo),
                                              values.text(kTweenedUniform));
}

Action* setUniform(Values values) {
    engine::Vec4 value{0, 0, 0, 0};
    const std::vector<std::string> components = Tools::split(values.text(kComponents), "|");
    // Anything but exactly four pieces leaves the vector at zero: "1|0|0.5|1" gives (1, 0, 0.5,
    // 1), while "1|2|3" gives (0, 0, 0, 0). An empty piece still counts, so "1||0|1" has a second
    // component of 0.
    if (std::ssize(components) == value.length()) {
        for (int index = 0; index < value.length(); ++index) value[index] = Tools::toFloat(components[index]);
    }
    return ShaderUniformVec4Change::create(values.text(kUniformToSet), value);
}

// The leaves that change the node itself. A new leaf type needs a row here or in the table of
// calls, and the positions it reads must match the kinds that the file lists for it.
constexpr LeafFactory kTweens[] = {
    {Type::MoveTo, [](Values v) { return act::moveTo(v.duration(), v.point(kMovePoint)); }},
    {Type::MoveBy, [](Values v) { return act::moveBy(v.duration(), v.point(kMovePoint)); }},
    {Type::ScaleTo, scale<act::scaleTo>},
    {Type::ScaleBy, scale<act::scaleBy>},
    {Type::RotateTo, [](Values v) { return act::rotate3DTo(v.duration(), v.vector(kAngles)); }},
    {Type::RotateBy, [](Values v) { return act::rotate3DBy(v.duration(), v.vector(kAngles)); }},
    {Type::SkewTo, [](Values v) { return act::skewTo(v.duration(), pairOf(v)); }},
    {Type::SkewBy, [](Values v) { return act::skewBy(v.duration(), pairOf(v)); }},
    {Type::JumpTo, jump<act::jumpTo>},
    {Type::JumpBy, jump<act::jumpBy>},
    {Type::BezierTo, [](Values v) { return act::bezierTo(v.duration(), bezierOf(v)); }},
    {Type::BezierBy, [](Values v) { return act::bezierBy(v.duration(), bezierOf(v)); }},
    {Type::FadeIn, [](Values v) { return act::fadeIn(v.duration()); }},
    {Type::FadeOut, [](Values v) { return act::fadeOut(v.duration()); }},
    {Type::FadeTo, [](Values v) { return act::fadeTo(v.duration(), v.byte(kOpacity)); }},
    {Type::TintTo, tintTo},
    {Type::TintBy, tintBy},
    {Type::Blink, [](Values v) { return act::blink(v.duration(), v.integer(kBlinks)); }},
    {Type::Delay, [](Values v) { return act::delay(v.duration()); }},
    {Type::Orbit, orbit},
    {Type::CardinalSplineTo, cardinalSpline<act::splineTo>},
    {Type::CardinalSplineBy, cardinalSpline<act::splineBy>},
    {Type::CatmullRomTo, catmullRom<act::splineTo>},
    {Type::CatmullRomBy, catmullRom<act::splineBy>},
    {Type::TweenUniform, tweenUniform},
    {Type::SetUniform, setUniform},
};

// An ease has no values of its own, so a pair of type and engine ease is all that its factory
// needs.
constexpr std::pair<Type, Ease> kEases[] = {
    {Type::BounceIn, Ease::BounceIn},   {Type::BounceOut, Ease::BounceOut},   {Type::BounceInOut, Ease::BounceInOut},
    {Type::BackIn, Ease::BackIn},       {Type::BackOut, Ease::BackOut},       {Type::BackInOut, Ease::BackInOut},
    {Type::ElasticIn, Ease::ElasticIn}, {Type::ElasticOut, Ease::ElasticOut}, {Type::ElasticInOut, Ease::ElasticInOut},
    {Type::ExpoIn, Ease::ExpoIn},       {Type::ExpoOut, Ease::ExpoOut},       {Type::ExpoInOut, Ease::ExpoInOut},
    {Type::SineIn, Ease::SineIn},       {Type::SineOut, Ease::SineOut},       {Type::SineInOut, Ease::SineInOut},
};

// The row is copied into the closure, while the manager is held by reference: the closure is
// stored in that same manager. Children of a leaf are ignored.
void registerLeaves(KivoActionDataManager& manager, std::span<const LeafFactory> leaves) {
    for (const LeafFactory& leaf : leaves) {
        manager.registActionCreaterFunc(leaf.type, [&manager, leaf](const ActionData& node, const Children&) {
            return leaf.make(ActionValues(manager, node));
        });
    }
}

/// A type that is made of its children, and is nothing without any.
void registerParent(KivoActionDataManager& manager, Type type, std::function<Action*(Values, const Children&)> make) {
    manager.registActionCreaterFunc(type, [&manager, make](const ActionData& node, const Children& children) {
        // Returning null here lets emptiness travel upwards: the manager leaves a null child out
        // of its parent's list, so a sequence whose only step is an empty spawn is nothing as
        // well.
        return children.empty() ? nullptr : make(ActionValues(manager, node), children);
    });
}

}  // namespace

// A second call replaces each factory with an equal one, because registration overwrites by type.
void KivoActionCreater::init() {
    KivoActionDataManager& manager = KivoActionDataManager::instance();
    registerParent(manager, Type::Sequence, [](Values, const Children& all) { return act::sequence(all); });
    registerParent(manager, Type::Spawn, [](Values, const Children& all) { return act::spawn(all); });
    // Only the first child is repeated. `registerParent` has already turned away an empty list, so
    // `all[0]` exists.
    registerParent(manager, Type::RepeatForever,
                   [](Values, const Children& all) { return act::repeatForever(all[0]); });
    registerParent(manager, Type::Repeat, [](Values values, const Children& all) {
        // The cast matches the one in the cost calculation, so both see the same count.
        return act::repeat(all[0], static_cast<unsigned>(values.integer(kRepeats)));
    });
    for (const auto& row : kEases) {
        // Like the repeats, an ease takes the first child and drops the others.
        registerParent(manager, row.first,
                       [row](Values, const Children& all) { return act::ease(row.second, all[0]); });
    }
    registerLeaves(manager, kTweens);
    registerLeaves(manager, callActionFactories());
}

}  // namespace cc
