#pragma once

/// Plays a particle-effect group, or a simple particle preset from a file, at its centre.

#include "component/ui/UIBase.h"

namespace cc {

class UIParticleBox : public CreateT<UIParticleBox, UIBase> {
public:
    UIParticleBox(const std::string& formName, const std::string& elementName, const UISourceControlData& data);

    /// Starts the effect again.
    void reset();
    /// Showing it starts the effect again, unless that has ended and removed itself.
    void setVisible(bool visible) override;

private:
    /// Null if the layout's name is neither a group nor a file.
    engine::RefPtr<engine::Node> effect_;
};

}  // namespace cc
