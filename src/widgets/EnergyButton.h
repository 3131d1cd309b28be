#pragma once

#include <string>

#include "component/ui/UIBase.h"

/// The player's lives and the time to the next one, or what is left of unlimited lives. It keeps itself up to date,
/// and opens the lives shop when it is tapped while a life is missing.
class EnergyButton : public cc::CreateT<EnergyButton, engine::Node> {
public:
    bool init();

    /// The label with the number of lives.
    engine::Node* getLifeAniNode() const;
    /// "29:59", "3 h", or "Full" when there is nothing to wait for.
    static std::string countdownText(int seconds);

private:
    void showLives();
    void perFrameCheckEnergyChange();
    void setLeftSecondToRecover(int seconds);

    engine::RefPtr<cc::UIBase> layout_;
    int curEnergy_ = 0;
};
