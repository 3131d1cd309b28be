/*
 * Keeps three stores of callbacks: lists under an event name, one list without a name, and single
 * functions under a pair of form and element name. Both kinds of list are run by `fire`, either at
 * once or through a posted task that makes the immediate call later. While such a task waits, a
 * pending mark absorbs further deferred requests for the same event. Special functions bypass all
 * this and run directly when called.
 */
#include "component/ui/UIRefreshEvents.h"

#include <algorithm>

#include "component/ui/UIBase.h"
#include "engine/base/Post.h"

namespace cc {

const UIRefreshEvents::Listener* UIRefreshEvents::find(const Listeners& listeners, const UIBase* owner) {
    const auto found = std::ranges::find(listeners, owner, &Listener::owner);
    return found == listeners.end() ? nullptr : &*found;
}

// A function may add or remove others, so the list is looked up afresh before each call.
void UIRefreshEvents::fire(const std::function<const Listeners*()>& current) {
    // The loop walks a copy of the list, so listeners may change the real one while it runs. One
    // added during the firing waits for the next, one removed before its turn is skipped, and one
    // that removes itself still has its function alive in the copy.
    if (!current()) return;
    for (const Listener& listener : Listeners(*current())) {
        const Listeners* listeners = current();
        if (listeners && find(*listeners, listener.owner) && listener.function) listener.function();
    }
}

void UIRefreshEvents::registerUIRefreshFunctionWithName(const std::string& event, const UIBase* owner,
                                                        RefreshFunction function) {
    Listeners& listeners = named_[event];
    if (!find(listeners, owner)) listeners.push_back({owner, std::move(function)});
}

void UIRefreshEvents::callUIRefreshFunctionsWithName(const std::string& event, bool deferred) {
    if (!deferred) {
        // The name is captured by value, since this lookup runs again between listeners and must
        // not depend on the caller's string.
        fire([this, event]() -> const Listeners* {
            const auto found = named_.find(event);
            return found == named_.end() ? nullptr : &found->second;
        });
    } else if (pendingNames_.insert(event).second) {
        // `insert` reports true only for a name that isn't pending yet, so three requests in one
        // tick post one task. The name is erased after the listeners have run, so a deferred
        // request that one of them makes for the same name is absorbed too.
        engine::post(liveness_.guard([this, event] {
            callUIRefreshFunctionsWithName(event, false);
            pendingNames_.erase(event);
        }));
    }
}

void UIRefreshEvents::removeUIRefreshByNameFunction(const UIBase* owner) {
    for (auto& [event, listeners] : named_) {
        std::erase_if(listeners, [owner](const Listener& listener) { return listener.owner == owner; });
    }
    // Emptied events go in a second pass, because erasing map entries inside the loop above would
    // invalidate its iterator.
    std::erase_if(named_, [](const auto& event) { return event.second.empty(); });
}

void UIRefreshEvents::removeUIRefreshByNameFunction(const std::string& event) {
    named_.erase(event);
}

void UIRefreshEvents::registerUIRefreshFunction(const UIBase* owner, RefreshFunction function) {
    // Removing first keeps one entry per owner, and also moves an owner that registers again to
    // the end of the order.
    removeUIRefreshFunction(owner);
    plain_.push_back({owner, std::move(function)});
}

void UIRefreshEvents::callUIRefreshFunctions(bool deferred) {
    if (!deferred) {
        fire([this] { return &plain_; });
    } else if (!std::exchange(plainPending_, true)) {
        engine::post(liveness_.guard([this] {
            callUIRefreshFunctions(false);
            plainPending_ = false;
        }));
    }
}

void UIRefreshEvents::removeUIRefreshFunction(const UIBase* owner) {
    std::erase_if(plain_, [owner](const Listener& listener) { return listener.owner == owner; });
}

void UIRefreshEvents::registerSpecialUIRefreshFunction(const std::string& formName, const std::string& elementName,
                                                       RefreshFunction function) {
    // A later function for the same pair of names replaces the earlier one.
    special_[{formName, elementName}] = std::move(function);
}

void UIRefreshEvents::registerSpecialUIRefreshFunction(const UIBase* owner, RefreshFunction function) {
    if (!owner || !function) return;
    // The names are read once, here; the function stays under them whatever the owner is called
    // later.
    registerSpecialUIRefreshFunction(owner->getFormName(), owner->getElementName(),
                                     owner->liveness().guard(std::move(function)));
}

void UIRefreshEvents::callSpecialUIRefreshFunctions(const std::string& formName, const std::string& elementName) {
    const auto found = special_.find({formName, elementName});
    if (found == special_.end()) return;
    // Runs a copy, so that the function may remove or replace its own entry while it is running.
    if (const RefreshFunction function = found->second) function();
}

void UIRefreshEvents::removeSpecialUIRefreshFunction(const std::string& formName, const std::string& elementName) {
    special_.erase({formName, elementName});
}

void UIRefreshEvents::removeAllSpecialUIRefreshFunction() {
    special_.clear();
}

void UIRefreshEvents::forgetSceneRefreshFunctions() {
    plain_.clear();
    special_.clear();
}

}  // namespace cc
