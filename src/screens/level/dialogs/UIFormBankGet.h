#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// Drops a gem into the piggy bank for each new star, and closes by itself: "bank_get". What follows it is its exit
/// callback.
class UIFormBankGet : public cc::UICustomBase {
public:
    /// The first time, the bank is only introduced.
    enum class Showing { Filling, Introduction };

    explicit UIFormBankGet(cc::CustomControlCreateFuncParameters&& parameters) { initWith(std::move(parameters)); }

    /// `stars` is how many the level has now, `gain` how many of them are new.
    void initStarNum(int stars, int gain, Showing showing);
};

}  // namespace zun
