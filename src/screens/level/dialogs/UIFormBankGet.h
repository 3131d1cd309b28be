#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// Shows the gems that a win dropped into the piggy bank, one for each new star, and closes by itself: "bank_get". The
/// win has put them in already. What follows it is its exit callback.
class UIFormBankGet : public cc::UICustomBase {
public:
    /// The first time, the bank is only introduced.
    enum class Showing { Filling, Introduction };

    explicit UIFormBankGet(cc::CustomControlCreateFuncParameters&& parameters) { initWith(std::move(parameters)); }

    /// `stars` is how many the level has now; the bank held `gemsBefore` before the win.
    void initStarNum(int stars, int gemsBefore, Showing showing);
};

}  // namespace zun
