#pragma once

#include <functional>

#include "board/model/Order.h"
#include "component/ui/UIBase.h"

/// Something that counts towards a target has been collected.
struct TargetUpdate {
    int remaining = 0;
    engine::Vec2 from{0, 0};  ///< In world space.
    /// Which one it was, where they differ: the `SeaAnimalKind` of an animal, or the picture of an ingredient.
    int variant = 0;
};

/// The icon of one target: its picture, how many are still to collect, and a tick once there are none.
/// The game screen's row holds those that count. Dialogs show clones of them, each in a look of its own.
class TargetBase : public engine::Node {
public:
    using Done = std::function<void()>;

    /// A `total` of 0 stands for `count`.
    bool init(OrderKey key, int count, int total = 0);

    OrderKey key() const { return key_; }
    /// It changes at once. The number that is shown follows as the collected pieces land.
    int remaining() const { return remaining_; }
    int total() const { return total_; }
    int piecesInFlight() const { return piecesInFlight_; }
    bool isFinished() const { return isFinished_; }
    void finish() { isFinished_ = true; }
    /// Whether collected pieces fly from the board to the icon. They do unless told not to.
    void setFlies(bool flies) { flies_ = flies; }

    virtual void setContentIcon(engine::Node* picture, int count) = 0;
    /// The pieces fly on `flyLayer`. `onCompleted` may be empty; it is called once the tick has been celebrated.
    virtual void setTargetNumber(const TargetUpdate& update, engine::Node& flyLayer, Done onCompleted) = 0;
    virtual void showFinishAni() = 0;
    /// The picture alone.
    virtual void initGoalPanel() = 0;
    /// Nothing, until `showIcon`.
    virtual void initTargetPanel() = 0;
    /// A cross, and "3/10" for three left of ten.
    virtual void initFailPanel() = 0;
    virtual void showIcon() = 0;
    virtual TargetBase* clone() const = 0;

protected:
    /// Sparkles where a piece has landed, and again for the last one. `done` may be empty.
    void addParticleWhenFlyOver(bool finished, const Done& done);

    OrderKey key_;
    int remaining_ = 0;
    int total_ = 0;
    int piecesInFlight_ = 0;
    bool isFinished_ = false;
    bool flies_ = true;
};
