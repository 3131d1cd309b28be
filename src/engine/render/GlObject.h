#pragma once

#include <memory>

namespace engine {

/// Owns the name of an OpenGL object. It may outlive its context, which then has taken the object with it.
class GlObject {
public:
    using Deleter = void (*)(unsigned name);

    GlObject() = default;
    GlObject(unsigned name, Deleter deleter, std::weak_ptr<void> context)
        : name_(name), deleter_(deleter), context_(std::move(context)) {}
    GlObject(GlObject&& other) noexcept { swap(other); }
    GlObject& operator=(GlObject other) noexcept {
        swap(other);
        return *this;
    }
    ~GlObject() {
        if (exists()) deleter_(name_);
    }

    bool exists() const { return !context_.expired(); }
    unsigned name() const { return name_; }

private:
    void swap(GlObject& other) noexcept {
        std::swap(name_, other.name_);
        std::swap(deleter_, other.deleter_);
        context_.swap(other.context_);
    }

    unsigned name_ = 0;
    Deleter deleter_ = nullptr;
    std::weak_ptr<void> context_;
};

}  // namespace engine
