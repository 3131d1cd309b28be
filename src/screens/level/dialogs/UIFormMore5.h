#pragma once

#include <functional>

#include "component/ui/UICustomBase.h"

class GameBoardLogic;
class LevelTargetPanel;

namespace cc {
class Spine;
}

namespace zun {

/// What a continue gives, however it is paid for.
constexpr int kContinueMoves = 5;
/// The revive pack is for a player who came this close.
constexpr int kMostTargetsLeftForPack = 5;

/// The offer of more moves when they have run out, "more5": for gems, or for a video. If it closes without a
/// continue, as it does when its countdown ends, its exit callback runs.
class UIFormMore5 : public cc::UICustomBase {
public:
    explicit UIFormMore5(cc::CustomControlCreateFuncParameters&& parameters);

    /// The board must outlive the form.
    void initWithRevive(GameBoardLogic* board, LevelTargetPanel* targets);
    void setOnMore5Exit(std::function<void()> onDeclined) { setOnExitCallback(std::move(onDeclined)); }

    /// From here on no button acts.
    void runOutActionBy(const ActionWrap& wrap) override;

private:
    void offerPack();
    void offerVideo();
    void registerReviveGoldButton(const char* button, const char* priceLabel);
    void onTapWhileActive(const char* button, std::function<void()> handler);
    void timeOverJump();
    void buyWithGems();
    void onVideoWatched();
    /// False if the level has been continued already.
    bool continueLevel();

    GameBoardLogic* board_ = nullptr;
    engine::RefPtr<cc::Spine> countdown_;
    bool active_ = true;
};

}  // namespace zun
