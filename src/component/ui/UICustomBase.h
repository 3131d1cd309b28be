#pragma once

/// The base of every form that has code of its own.
///
///     UIFormPause::UIFormPause(cc::CustomControlCreateFuncParameters&& parameters) {
///         initWith(std::move(parameters));
///         setLabel(kTitleLabel, "Paused");
///         onTap(kResumeButton, [this] { runOutAction(); });
///     }
///
/// Register it with `UIManager::registerForm<UIFormPause>("pause")` and open it with `cc::popUp<UIFormPause>("pause")`.

#include "component/ui/UIBase.h"

namespace cc {

class UICustomBase : public CreateSimpleT<UICustomBase, UIBase> {
public:
    /// Builds the layout's elements under this node, and adds this node to the parameters' parent.
    void initWith(CustomControlCreateFuncParameters&& parameters);

    /// Takes the topmost pop-up of this form's name off the stack, without its out action.
    void removePopUp();
};

}  // namespace cc
