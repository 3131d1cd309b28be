#pragma once

#include <optional>

#include "component/resources/LoadResourceProcessor.h"
#include "component/ui/UICustomBase.h"

namespace zun {

/// The title. It loads the preload list behind a gauge, plays a short opening, and then offers to play and to log in.
/// Play leads to the map, or on the very first game straight to level 1.
class UIFormCover : public cc::CreateSimpleT<UIFormCover, cc::UICustomBase> {
public:
    explicit UIFormCover(cc::CustomControlCreateFuncParameters&& parameters);

    /// Whether the opening is over and the buttons are up.
    bool isReady() const { return ready_; }

private:
    void initUI();
    void endOpening();
    void showLogo();
    void judgeFBButton();
    void offer(const std::string& button, bool offered, std::function<void()> handler);
    void play(const std::string& button);
    /// The player's avatar and name if logged in, and neither if not.
    void showPlayer();
    void initCoverIconAndNickName();
    void initNickName();

    std::optional<LoadResourceProcessor> loader_;
    bool ready_ = false;
};

}  // namespace zun
