#pragma once

#include <string>

namespace cc {

class UIBase;

/// An element of the form's layout or, failing that, a control below the form to which code has given this node name:
/// the copies of a template share its element name, and can only be told apart that way. Null if there is neither.
UIBase* findControl(UIBase& form, const std::string& name);

}  // namespace cc
