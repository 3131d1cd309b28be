#pragma once

#include "component/ui/UIBase.h"

/// Only moves are shown so far: a counter of any other type is empty.
enum class MoveOrTimeCounterType { Moves = 1 };

/// The moves left. The last five are shown in a label of their own, as a warning.
class MoveOrTimeCounter : public cc::CreateT<MoveOrTimeCounter, engine::Node> {
public:
    MoveOrTimeCounter(MoveOrTimeCounterType type, int count);

    int startCount() const { return startCount_; }
    void setCount(int count);

    void playFewMovesEffect();
    void playAddMoveEffect();
    void removeMoveEffect();

private:
    void playEffect(const char* skeleton, engine::Vec2 position);

    int startCount_;
    cc::UIBase* box_ = nullptr;
};
