/*
 * Describes the step types as constants: a number, a name and a list of typed fields.
 * GameTeachStep reads a step's values through the same field constants, and the registry ties each
 * type to the class that runs it. The two kinds of tap share one list and differ only in the
 * target field.
 */
#pragma once

#include <array>

#include "component/teach/DefaultTeachTypes.h"

/// The game's three kinds of tutorial step, and their fields (docs/tutorials.md). The content compiler shares them.
namespace zun::teach {

using namespace cc::teach;
using cc::TeachField;

// The text box.
constexpr TeachField kTextPosition{"text_position", Kind::Point};
constexpr TeachField kRowSpacing{"row_spacing", Kind::Float};
constexpr TeachField kSpeaker{"speaker", Kind::Animation};
constexpr TeachField kSkip{"skip", Kind::String, TeachField::Names::Picture};
constexpr TeachField kSkipPosition{"skip_position", Kind::Point};

// The target. Cells are listed as "row_column,row_column".
constexpr TeachField kForm{"form", Kind::String, TeachField::Names::Form};
// Looked for inside the form that kForm names.
constexpr TeachField kElement{"element", Kind::String};
constexpr TeachField kCells{"cells", Kind::String};
// The first two different cells are the ends: "3_4,3_5" joins row 3, column 4 to row 3, column 5.
constexpr TeachField kSwipe{"swipe", Kind::String};
// When on, a tap need not be on the target.
constexpr TeachField kAnywhere{"anywhere", Kind::List};

// clang-format off
constexpr auto tapFields(TeachField target) {
    return std::array{
        kMask, kOpacity, kHole, kThreshold, kHoleIn, kHoleOut,
        kFinger, kFingerOffset, kFingerIn, kFingerOut,
        kWait, kFrames,
        kShowText, kText, kTextArea, kTextPosition, kBox, kSpeaker, kBoxCapOrigin, kBoxCapSize, kBoxPadding,
        kRowSpacing, kBoxIn, kBoxOut,
        kPassesTouches, kAnywhere, kSkip, kSkipPosition, kForm, target};
}

// Unlike a tap's list, this one has the finger's movement, and no kFrames, kPassesTouches or
// kAnywhere.
inline constexpr TeachField kSwipeFields[] = {
    kMask, kOpacity, kHole, kThreshold, kHoleIn, kHoleOut,
    kFinger, kFingerMoves, kFingerSeconds, kFingerOffset, kFingerIn, kFingerOut,
    kWait, kUnused,
    kShowText, kText, kTextArea, kTextPosition, kBox, kSpeaker, kBoxCapOrigin, kBoxCapSize, kBoxPadding,
    kRowSpacing, kBoxIn, kBoxOut,
    kSkip, kSkipPosition, kForm, kCells, kSwipe};
// clang-format on

inline constexpr auto kControlFields = tapFields(kElement);
inline constexpr auto kCellsFields = tapFields(kCells);

constexpr cc::TeachStepType kControlStep{6, "control", kControlFields};
constexpr cc::TeachStepType kCellsStep{7, "cells", kCellsFields};
constexpr cc::TeachStepType kSwipeStep{8, "swipe", kSwipeFields};

}  // namespace zun::teach
