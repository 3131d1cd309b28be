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

act::Bezier bezierOf(Values values) {
    return {values.point(1), values.point(2), values.point(3)};
}

std::vector<engine::Vec2> splinePoints(Values values, int firstPosition) {
    std::vector<engine::Vec2> points;
    for (int slot = 0; slot < kSplinePointCount; ++slot) {
        const engine::Vec2 point = values.point(firstPosition + slot);
        if (point.x != kUnusedSplineCoordinate && point.y != kUnusedSplineCoordinate) points.push_back(point);
    }
    return points;
}

Action* tintBy(Values values) {
    const auto delta = [&](int position) { return static_cast<std::int16_t>(values.integer(position)); };
    return act::tintBy(values.duration(), delta(1), delta(2), delta(3));
}

Action* orbit(Values values) {
    // Positions 1 and 2 hold the eye's distance, which changes nothing without perspective.
    return act::orbit(values.duration(), {values.number(3), values.number(4), values.number(5), values.number(6)});
}

Action* tweenUniform(Values values) {
    return ShaderUniformFloatChangeTo::create(values.duration(), values.number(1), values.number(2), values.text(3));
}

Action* setUniform(Values values) {
    engine::Vec4 value{0, 0, 0, 0};
    const std::vector<std::string> components = Tools::split(values.text(1), "|");
    if (std::ssize(components) == value.length()) {
        for (int index = 0; index < value.length(); ++index) value[index] = Tools::toFloat(components[index]);
    }
    return ShaderUniformVec4Change::create(values.text(0), value);
}

constexpr LeafFactory kTweens[] = {
    {Type::MoveTo, [](Values v) { return act::moveTo(v.duration(), v.point(1)); }},
    {Type::MoveBy, [](Values v) { return act::moveBy(v.duration(), v.point(1)); }},
    {Type::ScaleTo, [](Values v) { return act::scaleTo(v.duration(), v.number(1), v.number(2)); }},
    {Type::ScaleBy, [](Values v) { return act::scaleBy(v.duration(), v.number(1), v.number(2)); }},
    {Type::RotateTo, [](Values v) { return act::rotate3DTo(v.duration(), v.vector(1)); }},
    {Type::RotateBy, [](Values v) { return act::rotate3DBy(v.duration(), v.vector(1)); }},
    {Type::SkewTo,
     [](Values v) {
         return act::skewTo(v.duration(), {v.number(1), v.number(2)});
     }},
    {Type::SkewBy,
     [](Values v) {
         return act::skewBy(v.duration(), {v.number(1), v.number(2)});
     }},
    {Type::JumpTo, [](Values v) { return act::jumpTo(v.duration(), v.point(1), v.number(2), v.integer(3)); }},
    {Type::JumpBy, [](Values v) { return act::jumpBy(v.duration(), v.point(1), v.number(2), v.integer(3)); }},
    {Type::BezierTo, [](Values v) { return act::bezierTo(v.duration(), bezierOf(v)); }},
    {Type::BezierBy, [](Values v) { return act::bezierBy(v.duration(), bezierOf(v)); }},
    {Type::FadeIn, [](Values v) { return act::fadeIn(v.duration()); }},
    {Type::FadeOut, [](Values v) { return act::fadeOut(v.duration()); }},
    {Type::FadeTo, [](Values v) { return act::fadeTo(v.duration(), v.byte(1)); }},
    {Type::TintTo,
     [](Values v) {
         return act::tintTo(v.duration(), {v.byte(1), v.byte(2), v.byte(3)});
     }},
    {Type::TintBy, tintBy},
    {Type::Blink, [](Values v) { return act::blink(v.duration(), v.integer(1)); }},
    {Type::Delay, [](Values v) { return act::delay(v.duration()); }},
    {Type::Orbit, orbit},
    {Type::CardinalSplineTo, [](Values v) { return act::splineTo(v.duration(), splinePoints(v, 2), v.number(1)); }},
    {Type::CardinalSplineBy, [](Values v) { return act::splineBy(v.duration(), splinePoints(v, 2), v.number(1)); }},
    {Type::CatmullRomTo, [](Values v) { return act::splineTo(v.duration(), splinePoints(v, 1)); }},
    {Type::CatmullRomBy, [](Values v) { return act::splineBy(v.duration(), splinePoints(v, 1)); }},
    {Type::TweenUniform, tweenUniform},
    {Type::SetUniform, setUniform},
};

constexpr std::pair<Type, Ease> kEases[] = {
    {Type::BounceIn, Ease::BounceIn},   {Type::BounceOut, Ease::BounceOut},   {Type::BounceInOut, Ease::BounceInOut},
    {Type::BackIn, Ease::BackIn},       {Type::BackOut, Ease::BackOut},       {Type::BackInOut, Ease::BackInOut},
    {Type::ElasticIn, Ease::ElasticIn}, {Type::ElasticOut, Ease::ElasticOut}, {Type::ElasticInOut, Ease::ElasticInOut},
    {Type::ExpoIn, Ease::ExpoIn},       {Type::ExpoOut, Ease::ExpoOut},       {Type::ExpoInOut, Ease::ExpoInOut},
    {Type::SineIn, Ease::SineIn},       {Type::SineOut, Ease::SineOut},       {Type::SineInOut, Ease::SineInOut},
};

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
        return children.empty() ? nullptr : make(ActionValues(manager, node), children);
    });
}

}  // namespace

void KivoActionCreater::init() {
    KivoActionDataManager& manager = KivoActionDataManager::instance();
    registerParent(manager, Type::Sequence, [](Values, const Children& all) { return act::sequence(all); });
    registerParent(manager, Type::Spawn, [](Values, const Children& all) { return act::spawn(all); });
    registerParent(manager, Type::RepeatForever,
                   [](Values, const Children& all) { return act::repeatForever(all[0]); });
    registerParent(manager, Type::Repeat, [](Values values, const Children& all) {
        return act::repeat(all[0], static_cast<unsigned>(values.integer(0)));
    });
    for (const auto& row : kEases) {
        registerParent(manager, row.first,
                       [row](Values, const Children& all) { return act::ease(row.second, all[0]); });
    }
    registerLeaves(manager, kTweens);
    registerLeaves(manager, callActionFactories());
}

}  // namespace cc
