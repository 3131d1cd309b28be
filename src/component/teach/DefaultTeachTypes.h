/*
 * Declares the fields of the built-in tutorial steps and groups them into one list per step type.
 * The order within a list is the order of the values in the tutorial data: a step finds a value by
 * its field's position, so adding, removing or moving an entry shifts the fields after it. One
 * field may stand in several lists, at a different position in each.
 */
#pragma once

#include "component/teach/TeachStepType.h"

/// The framework's five kinds of tutorial step, and their fields (docs/tutorials.md).
namespace cc::teach {

using Kind = TeachFieldKind;

// The dark overlay and its holes.
constexpr TeachField kMask{"mask", Kind::List};
// Clamped to the range from 0 to opaque when it is applied.
constexpr TeachField kOpacity{"opacity", Kind::Int};
// Applied to the clipping node even if the step has no mask.
constexpr TeachField kThreshold{"threshold", Kind::Float};
constexpr TeachField kOverlayIn{"overlay_in", Kind::Action};
constexpr TeachField kOverlayOut{"overlay_out", Kind::Action};
constexpr TeachField kHole{"hole", Kind::String, TeachField::Names::Picture};
constexpr TeachField kHoleIn{"hole_in", Kind::Action};
constexpr TeachField kHoleOut{"hole_out", Kind::Action};
constexpr TeachField kSecondHole{"second_hole", Kind::String, TeachField::Names::Picture};
constexpr TeachField kSecondHoleIn{"second_hole_in", Kind::Action};
constexpr TeachField kSecondHoleOut{"second_hole_out", Kind::Action};

// The pointing finger.
constexpr TeachField kFinger{"finger", Kind::Animation};
constexpr TeachField kFingerOffset{"finger_offset", Kind::Point};
// The list fields here act as switches, and only the value 1 turns one on.
constexpr TeachField kFingerMoves{"finger_moves", Kind::List};
// The time of the way out; the way back takes a fixed 0.01 seconds.
constexpr TeachField kFingerSeconds{"finger_seconds", Kind::Float};
constexpr TeachField kFingerIn{"finger_in", Kind::Action};
constexpr TeachField kFingerOut{"finger_out", Kind::Action};

// The text box.
constexpr TeachField kShowText{"show_text", Kind::List};
constexpr TeachField kText{"text", Kind::String};
constexpr TeachField kTextArea{"text_area", Kind::Rect};
// At 0 or less the text gets no font tag.
constexpr TeachField kFontSize{"font_size", Kind::Float};
constexpr TeachField kBox{"box", Kind::String, TeachField::Names::Picture};
// The cap insets are used only if both coordinates of this origin are nonzero.
constexpr TeachField kBoxCapOrigin{"box_cap_origin", Kind::Point};
constexpr TeachField kBoxCapSize{"box_cap_size", Kind::Point};
constexpr TeachField kBoxPadding{"box_padding", Kind::Point};
constexpr TeachField kBoxIn{"box_in", Kind::Action};
constexpr TeachField kBoxOut{"box_out", Kind::Action};

// What the player must do, and when.
constexpr TeachField kStart{"start", Kind::Rect};
constexpr TeachField kTarget{"target", Kind::Rect};
// Counted in frames. A tap step holds back its first 60 frames even if this is 0.
constexpr TeachField kWait{"wait", Kind::Int};
// In a tap step 0 or less leaves the ending to the player; in a pause step this is the frame at
// which the overlay starts to go out.
constexpr TeachField kFrames{"frames", Kind::Int};
constexpr TeachField kPassesTouches{"passes_touches", Kind::List};
constexpr TeachField kEndsOnRelease{"ends_on_release", Kind::List};
constexpr TeachField kMustStayInside{"must_stay_inside", Kind::List};
// Fills a position in the drag list, so that the text fields after it keep theirs.
constexpr TeachField kUnused{"unused", Kind::Int};

// clang-format off
inline constexpr TeachField kTapFields[] = {
    kTarget, kMask, kOpacity, kHole, kThreshold, kHoleIn, kHoleOut,
    kFinger, kFingerOffset, kFingerIn, kFingerOut,
    kWait, kFrames,
    kShowText, kText, kTextArea, kBox, kBoxCapOrigin, kBoxCapSize, kBoxPadding, kFontSize, kBoxIn, kBoxOut,
    kPassesTouches};

// Positions differ from the tap list: the target is at 0 there and at 3 here.
inline constexpr TeachField kDragFields[] = {
    kEndsOnRelease, kMustStayInside, kStart, kTarget,
    kMask, kOpacity, kThreshold, kHole, kHoleIn, kHoleOut, kSecondHole, kSecondHoleIn, kSecondHoleOut,
    kFinger, kFingerMoves, kFingerSeconds, kFingerOffset, kFingerIn, kFingerOut,
    kWait, kUnused,
    kShowText, kText, kTextArea, kBox, kBoxCapOrigin, kBoxCapSize, kBoxPadding, kFontSize, kBoxIn, kBoxOut};
// clang-format on

inline constexpr TeachField kPauseFields[] = {kFrames, kOverlayIn, kOverlayOut};
inline constexpr TeachField kOverlayOutFields[] = {kOverlayOut};
inline constexpr TeachField kOverlayInFields[] = {kOverlayIn};

// The number is the source type that a step stores, and the key of its callbacks. If two types
// shared one, the later registration would replace the earlier.
constexpr TeachStepType kTapStep{0, "tap", kTapFields};
constexpr TeachStepType kDragStep{1, "drag", kDragFields};
constexpr TeachStepType kPauseStep{2, "pause", kPauseFields};
constexpr TeachStepType kOverlayOutStep{3, "overlay_out", kOverlayOutFields};
constexpr TeachStepType kOverlayInStep{4, "overlay_in", kOverlayInFields};

}  // namespace cc::teach

namespace cc {

/// Registers these five with the `TeachManager`.
void registerUIDefaultTeachType();

}  // namespace cc
