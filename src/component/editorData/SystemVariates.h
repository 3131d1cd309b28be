#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cc {

/// Small numbered integers that controls can read, declared in "Scene/questvar.bin". All start at 0, and hold 16 bits.
class SystemVariates {
public:
    /// Any scope above Global counts as local.
    enum class Scope : std::int8_t { Global = 1, Local = 2 };
    enum class Notify { BeforeStore = 0, AfterStore = 1, NextTick = 2 };
    using Listener = std::function<void(int oldValue, int newValue)>;

    /// A missing or malformed file is logged, and leaves no variables.
    void initSystemVariatesAndQuestVarWithFile(const std::string& path);

    /// -1 for an index out of range; the others ignore such an index.
    int getSystemVariateValue(int index) const;
    void setSystemVariateValue(int index, int value);
    void changeSystemVariateValue(int index, int delta);
    void resetLocalLSystemVariates();
    void clearAllSystemVariates();

    /// A variable has one listener, which hears only of `setSystemVariateValue`.
    void setSystemVariateListener(int index, Notify when, Listener listener);

private:
    struct Variable {
        Scope scope{};
        std::int16_t value = 0;
    };
    struct Subscription {
        Notify when;
        Listener listener;
    };

    bool hasVariable(int index) const { return index >= 0 && index < std::ssize(variables_); }
    void store(int index, int value);
    void notify(Notify moment, int index, int oldValue, int newValue) const;

    std::vector<Variable> variables_;
    std::map<int, Subscription> subscriptions_;
};

}  // namespace cc
