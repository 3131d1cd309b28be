#pragma once

#include <vector>

#include "common/tables/RD7sign.h"
#include "component/ui/UICustomBase.h"

namespace zun {

/// Offers a day's sign-in rewards a second time, for watching a video. Open it, then call `setSignReward`.
class UIFormAdDouble : public cc::CreateSimpleT<UIFormAdDouble, cc::UICustomBase> {
public:
    explicit UIFormAdDouble(cc::CustomControlCreateFuncParameters&& parameters);

    void setSignReward(const std::vector<SignReward>& rewards) { rewards_ = rewards; }

private:
    void grantAgain();

    std::vector<SignReward> rewards_;
    bool isGranted_ = false;
};

}  // namespace zun
