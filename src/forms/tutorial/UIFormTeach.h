#pragma once

/// Two pop-ups for tutorials, which show their layouts and nothing more. The tutorials of the levels do not use them:
/// those are played by `cc::TeachManager`.

#include "component/ui/UICustomBase.h"

namespace zun {

/// A panel of advice.
class UIFormTeach : public cc::CreateSimpleT<UIFormTeach, cc::UICustomBase> {
public:
    explicit UIFormTeach(cc::CustomControlCreateFuncParameters&& parameters) { initWith(std::move(parameters)); }
};

/// An overlay for the board.
class UIFormNewTeach : public cc::CreateSimpleT<UIFormNewTeach, cc::UICustomBase> {
public:
    explicit UIFormNewTeach(cc::CustomControlCreateFuncParameters&& parameters) { initWith(std::move(parameters)); }
};

}  // namespace zun
