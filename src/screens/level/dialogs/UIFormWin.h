#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// The form after a won level, "win": its stars and best score, and the coins for new stars, which a video doubles.
/// Every way out of it pays those coins and leads to the map.
class UIFormWin : public cc::UICustomBase {
public:
    explicit UIFormWin(cc::CustomControlCreateFuncParameters&& parameters);

private:
    void playStars(int stars);
    void offerReward();
    void onDoubled();
    /// Pays out, unless the reward has been taken already.
    bool claim(int coins);

    int reward_ = 0;
    bool claimed_ = false;
};

}  // namespace zun
