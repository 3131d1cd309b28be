#pragma once

#include "support/component/UiTest.h"

namespace ui_fixtures {

/// Squares of 40 ("red.png", "lime.png", and parts without the extension), the frame clips "lamp/off" (red) and
/// "lamp/on" (green), and a bitmap font of digits.
inline const support::SourceFiles kArt = {
    {"art/squares.svg", R"(<svg><g each="name in red lime"><svg each="id in $name $(name).png" id="$id" size="40">
                               <rect x="-20" y="-20" width="40" height="40" fill="$name"/></svg></g></svg>)"},
    {"art/digits.svg", R"(<svg><svg each="n in 0..9" font="digits.fnt" char="$n" size="30 44">
                              <text y="16" font-size="48" text-anchor="middle" fill="#fff">$n</text></svg></svg>)"},
    {"skeletons/ui/lamp.yaml", "lamp: {frames: {off: red 1, on: lime 1}}"},
};

inline support::SourceFiles withArt(support::SourceFiles files) {
    files.insert(kArt.begin(), kArt.end());
    return files;
}

constexpr engine::Rgba kRed{255, 0, 0};
constexpr engine::Rgba kGreen{0, 255, 0};
constexpr engine::Rgba kBlack{0, 0, 0};

}  // namespace ui_fixtures
