#pragma once

#include <functional>

#include "component/SingletonT.h"

namespace cc {

/// Knows how to turn each type of node in the action file into an engine action.
class KivoActionCreater : public SingletonT<KivoActionCreater> {
public:
    /// Registers the factories of all types with the action manager.
    void init();

    /// What `ActionType::CallHook` calls, with its value.
    void setHook(std::function<void(int)> hook) { hook_ = std::move(hook); }
    void callHook(int value) const {
        if (const auto hook = hook_) hook(value);
    }

private:
    std::function<void(int)> hook_;
};

}  // namespace cc
