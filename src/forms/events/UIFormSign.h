#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// The seven-day sign-in. A tap on today's card stamps it; only when the stamp has landed are the day's rewards granted
/// and the week moved on. Whether a claim is due today is the opener's question (see `daily::initSign`).
class UIFormSign : public cc::CreateSimpleT<UIFormSign, cc::UICustomBase> {
public:
    explicit UIFormSign(cc::CustomControlCreateFuncParameters&& parameters);

private:
    void showUI();
    void showFinishedWeek();
    void offerToday();
    void showClickHint();
    void claim();
    void saveData();

    /// From 1. Past 7 when the week is finished.
    int today_;
    engine::RefPtr<engine::Node> clickHint_;
    bool isClaimed_ = false;
};

}  // namespace zun
