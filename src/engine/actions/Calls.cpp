/*
 * Turns plain functions into actions: Call runs one at a single moment, and CallEveryStep hands
 * one the progress of each update. The node helpers pass a lambda to callWithNode, while delay and
 * after are put together from the other makers. An empty function is accepted and does nothing.
 */
#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

class Call : public Cloneable<Call, Instant> {
public:
    explicit Call(std::function<void(Node&)> function) : function_(std::move(function)) {}

private:
    void fire() override {
        if (function_) function_(*getTarget());
    }

    std::function<void(Node&)> function_;
};

class CallEveryStep : public Cloneable<CallEveryStep, Tween> {
public:
    CallEveryStep(float duration, std::function<void(float)> function)
        : Cloneable(duration), function_(std::move(function)) {}

private:
    void update(float progress) override {
        if (function_) function_(progress);
    }

    std::function<void(float)> function_;
};

}  // namespace

Action* callWithNode(std::function<void(Node&)> function) {
    return make<Call>(std::move(function));
}

Action* call(std::function<void()> function) {
    // Wrapped in the lambda below, an empty function would look filled to the check in Call::fire,
    // and calling it would throw std::bad_function_call.
    if (!function) return callWithNode({});
    return callWithNode([function = std::move(function)](Node&) { function(); });
}

Action* show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action* place(Vec2 position) {
    return callWithNode([position](Node& node) { node.setPosition(position); });
}

Action* removeSelf() {
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

Action* tween(float duration, std::function<void(float)> function) {
    return make<CallEveryStep>(duration, std::move(function));
}

Action* delay(float duration) {
    // The empty function is skipped at each update, so the action only takes up time.
    return tween(duration, {});
}

Action* after(float duration, std::function<void()> function) {
    return sequence({delay(duration), call(std::move(function))});
}

}  // namespace engine::act
