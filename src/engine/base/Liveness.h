#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Lets a callback that may outlive its owner find out. The owner holds a `Liveness` as a member:
///
///     post(liveness_.guard([this] { close(); }));
class Liveness {
public:
    using Token = std::weak_ptr<const void>;

    Liveness() = default;
    Liveness(const Liveness&) = delete;
    Liveness& operator=(const Liveness&) = delete;

    /// Expires when the owner goes, or at `revoke()`.
    Token token() const {
        if (!alive_) alive_ = std::make_shared<char>();
        return alive_;
    }

    /// Wraps a function so that it does nothing once the token has expired.
    template <class Function>
    auto guard(Function function) const {
        return [token = token(), function = std::move(function)](auto&&... args) mutable {
            if (!token.expired()) function(std::forward<decltype(args)>(args)...);
        };
    }

    /// Expires the tokens handed out so far.
    void revoke() { alive_.reset(); }

private:
    mutable std::shared_ptr<const void> alive_;
};

}  // namespace engine
