#pragma once

/// The refresh events through which forms and managers talk to each other; a part of UIManager.
///
/// An element registers a function under an event name, and anyone may fire that name. A deferred firing happens at
/// the start of the next tick, once however often it was asked for. Functions run in the order of their registration,
/// and are dropped when their owner leaves the scene or is destroyed.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Liveness.h"

namespace cc {

class UIBase;

class UIRefreshEvents {
public:
    using RefreshFunction = std::function<void()>;

    /// An owner has one function for each event: a second one is dropped.
    void registerUIRefreshFunctionWithName(const std::string& event, const UIBase* owner, RefreshFunction function);
    void callUIRefreshFunctionsWithName(const std::string& event, bool deferred = true);
    void removeUIRefreshByNameFunction(const UIBase* owner);
    void removeUIRefreshByNameFunction(const std::string& event);

    /// The event without a name. Here a second function replaces the owner's first.
    void registerUIRefreshFunction(const UIBase* owner, RefreshFunction function);
    void callUIRefreshFunctions(bool deferred = true);
    void removeUIRefreshFunction(const UIBase* owner);

    /// Special functions are addressed by form and element name, and last until the scene changes.
    void registerSpecialUIRefreshFunction(const std::string& formName, const std::string& elementName,
                                          RefreshFunction function);
    void registerSpecialUIRefreshFunction(const UIBase* owner, RefreshFunction function);
    void callSpecialUIRefreshFunctions(const std::string& formName, const std::string& elementName);
    void removeSpecialUIRefreshFunction(const std::string& formName, const std::string& elementName);
    void removeAllSpecialUIRefreshFunction();

protected:
    /// Named functions stay: their owners withdraw them as they leave.
    void forgetSceneRefreshFunctions();

    engine::Liveness liveness_;

private:
    struct Listener {
        const UIBase* owner;
        RefreshFunction function;
    };
    using Listeners = std::vector<Listener>;

    static const Listener* find(const Listeners& listeners, const UIBase* owner);
    static void fire(const std::function<const Listeners*()>& current);

    std::map<std::string, Listeners> named_;
    std::set<std::string> pendingNames_;
    Listeners plain_;
    bool plainPending_ = false;
    std::map<std::pair<std::string, std::string>, RefreshFunction> special_;
};

}  // namespace cc
