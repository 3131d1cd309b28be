#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// The treat event's present stage, "treat".
class UIFormTreat : public cc::UICustomBase {
public:
    explicit UIFormTreat(cc::CustomControlCreateFuncParameters&& parameters) { initWith(std::move(parameters)); }

    /// Whether its play button leads on to the top level. The map clears it, and goes on by its own exit callback.
    bool opensLevelStartOnClose = true;
};

}  // namespace zun
