#pragma once

#include <memory>
#include <utility>

namespace engine {

namespace detail {
void atShutDown(void (*destroy)());
}

/// Base of every singleton: `class TextureCache : public Service<TextureCache>`.
///
/// The instance is made on first use and lives until `shutDown()`. Engine thread only.
template <class T>
class Service {
public:
    static T& instance() {
        if (!instance_) {
            instance_ = new T();
            detail::atShutDown([] { std::unique_ptr<T>(std::exchange(instance_, nullptr)); });
        }
        return *instance_;
    }

    /// The instance if there is one. For destructors, which should not bring a service back to life.
    static T* existing() { return instance_; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() = default;
    ~Service() = default;

private:
    static inline T* instance_ = nullptr;
};

/// Ends the running scene, drops posted functions and destroys every service, the youngest first.
/// The engine can be used again afterwards, as if the process had just started.
void shutDown();

}  // namespace engine
