/*
 * Ties each step type to its name in the sources and to the arguments it takes, and derives from
 * that how its values are laid out in the file. `ActionWriter` uses the same table to look up
 * names, to check the number of arguments and to announce the number of values, so a changed row
 * affects all three.
 */
#include "pack/actions/ActionVerbs.h"

#include <array>

namespace pack {
namespace {

using Kind = cc::SourceActionType::BaseElementType;

// Arguments and positions need not match one to one: a colour fills three integers, while three
// angles share a single vector. The order must be the one in which `ActionWriter::writeArgument`
// writes.
std::vector<Kind> kindsOf(Argument argument) {
    switch (argument) {
        case Argument::Number: return {Kind::Hundredths};
        case Argument::Pair: return {Kind::Hundredths, Kind::Hundredths};
        case Argument::Point: return {Kind::PointInHundredths};
        // All slots are declared, however few points a step gives, because the kinds belong to the
        // verb and not to one step.
        case Argument::Path: return std::vector(cc::kSplinePointCount, Kind::PointInHundredths);
        case Argument::Angles: return {Kind::Vector};
        case Argument::Colour: return {Kind::Int32, Kind::Int32, Kind::Int32};
        case Argument::Integer:
        case Argument::Flag:
        case Argument::Place:
        case Argument::Action: return {Kind::Int32};
        case Argument::Sound: return {Kind::Text, Kind::Hundredths};
        case Argument::Animation: return {Kind::Text, Kind::Int32};
        case Argument::Text:
        case Argument::Components:
        case Argument::Form:
        case Argument::Music:
        case Argument::ParticleGroup: break;
    }
    return {Kind::Text};
}

}  // namespace

// The table is built on the first call and lasts until the program ends, so the span stays valid.
// A row too many fails to compile, but a missing row leaves a nameless verb at the end, and
// swapped rows go unnoticed.
std::span<const Verb> actionVerbs() {
    using enum Argument;
    // clang-format off
    static const std::array<Verb, cc::kActionTypeCount> verbs{{
        {"steps"}, {"together"}, {"forever"}, {"repeat", {Integer}},
        {"move_to", {Number, Point}}, {"move_by", {Number, Point}},
        {"scale_to", {Number, Pair}}, {"scale_by", {Number, Pair}},
        {"rotate_to", {Number, Angles}}, {"rotate_by", {Number, Angles}},
        {"skew_to", {Number, Pair}}, {"skew_by", {Number, Pair}},
        {"jump_to", {Number, Point, Number, Integer}}, {"jump_by", {Number, Point, Number, Integer}},
        {"bezier_to", {Number, Point, Point, Point}}, {"bezier_by", {Number, Point, Point, Point}},
        {"fade_in", {Number}}, {"fade_out", {Number}}, {"fade_to", {Number, Integer}},
        {"tint_to", {Number, Colour}}, {"tint_by", {Number, Integer, Integer, Integer}},
        {"blink", {Number, Integer}},
        {"wait", {Number}},
        {"orbit", {Number, Number, Number, Number, Number, Number, Number}},
        {"cardinal_to", {Number, Number, Path}}, {"cardinal_by", {Number, Number, Path}},
        {"spline_to", {Number, Path}}, {"spline_by", {Number, Path}},
        {"bounce_in"}, {"bounce_out"}, {"bounce_in_out"},
        {"back_in"}, {"back_out"}, {"back_in_out"},
        {"elastic_in"}, {"elastic_out"}, {"elastic_in_out"},
        {"expo_in"}, {"expo_out"}, {"expo_in_out"},
        {"sine_in"}, {"sine_out"}, {"sine_in_out"},
        {"hook", {Integer}},
        {"run", {Action}},
        {"close_screen", {Form}}, {"show_screen", {Form}},
        {"remove_own_popup"}, {"close_own_popup"}, {"popup", {Form}},
        {"hide"}, {"show"},
        {"sound", {Sound}},
        {"remove"},
        {"remove_popup", {Form}}, {"close_popup", {Form}},
        {"music", {Music}},
        {"touch", {Flag}},
        {"run_on", {Place, Form, Text, Action}},
        {"z", {Integer}},
        {"animation", {Animation}},
        {"particles", {ParticleGroup}},
        {"tween_uniform", {Number, Number, Number, Text}}, {"set_uniform", {Text, Components}},
    }};
    // clang-format on
    return verbs;
}

// Flattens the arguments in order. For run_on that is Int32, Text, Text, Int32; for spline_to it
// is one Hundredths and ten points, 11 positions in all.
std::vector<Kind> storedKinds(const Verb& verb) {
    std::vector<Kind> kinds;
    for (Argument argument : verb.arguments) {
        for (Kind kind : kindsOf(argument)) kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace pack
