#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

/// What the action file holds.
namespace cc {

/// The position of an action in the file. The named ones are those that code asks for; layouts bring the rest.
enum class GameActionID : int {
    Invalid = -1,
    HudTopOut = 27,
    HudBottomOut = 28,
    MapTopBarIn = 69,
    MapBottomBarIn = 73,
    ShopRowIn = 85,
    ShopRowFirstIn = 119,
    MapTopBarOut = 176,
    MapBottomBarOut = 177,
};

// clang-format off
enum class ActionType : int {
    None = -1,
    Sequence = 0, Spawn, RepeatForever, Repeat,
    MoveTo = 4, MoveBy, ScaleTo, ScaleBy, RotateTo, RotateBy, SkewTo, SkewBy, JumpTo, JumpBy, BezierTo, BezierBy,
    FadeIn = 16, FadeOut, FadeTo, TintTo, TintBy, Blink, Delay, Orbit,
    CardinalSplineTo = 24, CardinalSplineBy, CatmullRomTo, CatmullRomBy,
    BounceIn = 28, BounceOut, BounceInOut, BackIn, BackOut, BackInOut, ElasticIn, ElasticOut, ElasticInOut,
    ExpoIn = 37, ExpoOut, ExpoInOut, SineIn, SineOut, SineInOut,
    CallHook = 43, RunAction, CloseForm, ShowForm, RemoveOwnPopUp, RunOwnOutAction, PopUp, Hide, Show, PlaySound,
    RemoveSelf = 53, RemovePopUp, RunOutAction, PlayMusic, EnableTouch, RunActionOnElement, SetZOrder,
    PlayAnimation = 60, ShowParticles,
    TweenUniform = 62, SetUniform,
};
// clang-format on

constexpr int kActionTypeCount = 64;

/// Whether the type's first value is how many seconds it takes. The others take none, or are made of their steps.
constexpr bool takesTime(ActionType type) {
    return (type >= ActionType::MoveTo && type <= ActionType::CatmullRomBy) || type == ActionType::TweenUniform;
}

/// An ease is put round one step, and takes its time.
constexpr bool isEase(ActionType type) {
    return type >= ActionType::BounceIn && type <= ActionType::SineInOut;
}

/// A spline has this many point values; one whose x or y is `kUnusedSplineCoordinate` is empty.
constexpr int kSplinePointCount = 10;
constexpr float kUnusedSplineCoordinate = -1;

/// Where `ActionType::RunActionOnElement` looks for its form.
enum class FormPlace : int { MainLayer = 0, PopUpStack = 1 };

/// How the values of one type of node are stored.
struct SourceActionType {
    enum class BaseElementType : int { Int32 = 1, Int16, Hundredths, Point, PointInHundredths, Vector, Text };

    std::string name;
    std::vector<BaseElementType> kinds;
};

/// One node of an action tree.
struct ActionData {
    ActionType type = ActionType::None;
    /// Set on the root of an entry that has an action.
    bool present = false;
    /// Indices into the manager's pools; the type says which pool each belongs to.
    std::vector<int> values;
    std::vector<ActionData> children;
};

/// One entry: the state that a node is put in first, if any, and what it then does.
struct ControlActionData {
    bool hasInitData = false;
    engine::Vec2 offset{0, 0};
    engine::Vec2 scale{1, 1};
    engine::Vec3 rotation{0, 0, 0};
    engine::Rgba colour;
    ActionData action;
};

}  // namespace cc
