#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// The form after a won level, "win": its stars and best score, and the coins for new stars, which a video doubles.
/// The win has paid those coins already (`recordWin`), so a game that stops here loses none of them; the video pays
/// them a second time. Every way out leads to the map.
class UIFormWin : public cc::UICustomBase {
public:
    explicit UIFormWin(cc::CustomControlCreateFuncParameters&& parameters);

private:
    void playStars(int stars);
    void offerReward();
    void onDoubled();
    /// Takes the one way out. False if one has been taken already.
    bool leave();

    int reward_ = 0;
    bool hasLeft_ = false;
};

}  // namespace zun
