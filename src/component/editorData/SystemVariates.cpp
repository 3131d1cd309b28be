/*
 * Holds the numbered variables and tells a listener when one is set. The file supplies the scopes;
 * the values start at 0 and change through `store`, apart from the two resets, which write
 * directly and notify nobody. Listeners are kept apart from the variables, so they can be
 * registered before loading and outlast a reload.
 */
#include "component/editorData/SystemVariates.h"

#include "component/editorData/InputStream.h"
#include "engine/base/Post.h"

namespace cc {

void SystemVariates::initSystemVariatesAndQuestVarWithFile(const std::string& path) {
    const auto parse = [this](InputStream& in) {
        variables_.assign(in.ReadCount(), {});
        for (auto left = variables_.size(); left > 0; --left) {
            // Entries name their variable, so they may come in any order. The loop runs only if
            // there is a variable, so the fallback index 0 exists even after a failure.
            auto& variable = variables_[in.checkIndex(in.ReadInt8(), variables_.size())];
            variable.scope = static_cast<Scope>(in.ReadInt8());
        }
    };
    if (!readRecordFile(path, parse)) variables_.clear();
}

int SystemVariates::getSystemVariateValue(int index) const {
    return hasVariable(index) ? variables_[static_cast<std::size_t>(index)].value : -1;
}

void SystemVariates::setSystemVariateValue(int index, int value) {
    if (!hasVariable(index)) return;
    const int oldValue = getSystemVariateValue(index);
    // A listener called here still reads the old value through `getSystemVariateValue`.
    notify(Notify::BeforeStore, index, oldValue, value);
    store(index, value);
    notify(Notify::AfterStore, index, oldValue, value);
    notify(Notify::NextTick, index, oldValue, value);
}

void SystemVariates::changeSystemVariateValue(int index, int delta) {
    store(index, getSystemVariateValue(index) + static_cast<std::int16_t>(delta));
}

void SystemVariates::resetLocalLSystemVariates() {
    for (auto& variable : variables_) {
        // A variable that no entry named has scope 0, and keeps its value like a global one.
        if (variable.scope > Scope::Global) variable.value = 0;
    }
}

void SystemVariates::clearAllSystemVariates() {
    for (auto& variable : variables_) variable.value = 0;
}

void SystemVariates::setSystemVariateListener(int index, Notify when, Listener listener) {
    subscriptions_.insert_or_assign(index, Subscription{when, std::move(listener)});
}

// Keeps the low 16 bits: 32767 + 1 becomes -32768.
void SystemVariates::store(int index, int value) {
    if (hasVariable(index)) variables_[static_cast<std::size_t>(index)].value = static_cast<std::int16_t>(value);
}

void SystemVariates::notify(Notify moment, int index, int oldValue, int newValue) const {
    const auto found = subscriptions_.find(index);
    if (found == subscriptions_.end() || found->second.when != moment || !found->second.listener) return;
    // The call owns a copy of the listener, so it stays intact if the listener replaces its own
    // subscription or the call is posted for later.
    const auto call = [listener = found->second.listener, oldValue, newValue] { listener(oldValue, newValue); };
    moment == Notify::NextTick ? engine::post(call) : call();
}

}  // namespace cc
