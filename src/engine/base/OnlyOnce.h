#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// A call that several callbacks share, and that runs only for the first of them: a step that waits for whichever
/// comes first of an animation's event and its end, say. Copies share the one call, and a call that comes back to it
/// while it runs does nothing.
///
///     const engine::OnlyOnce next(std::move(done));
///     spine->setEventListener([next](auto&&...) { next(); });
///     spine->setCompleteListener([next](auto&&...) { next(); });
class OnlyOnce {
public:
    explicit OnlyOnce(std::function<void()> call) : call_(std::make_shared<std::function<void()>>(std::move(call))) {}

    /// Runs the call, unless this or a copy has run it already.
    void operator()() const {
        if (const auto call = std::exchange(*call_, nullptr)) call();
    }
    /// Whether the call has yet to run.
    bool isPending() const { return static_cast<bool>(*call_); }

private:
    std::shared_ptr<std::function<void()>> call_;
};

}  // namespace engine
