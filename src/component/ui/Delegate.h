#pragma once

/// A list of handlers that are called in the order in which they were added.

#include <functional>
#include <utility>
#include <vector>

namespace cc {

template <typename Result, typename... Arguments>
class Delegate {
public:
    using Handler = std::function<Result(Arguments...)>;

    Delegate& operator+=(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
        return *this;
    }

    void operator()(Arguments... arguments) const {
        // A handler may change the list, or destroy the object that holds it.
        const auto handlers = handlers_;
        for (const Handler& handler : handlers) handler(arguments...);
    }

    bool empty() const { return handlers_.empty(); }
    void clear() { handlers_.clear(); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace cc
