#pragma once

#include <cstddef>
#include <utility>

namespace engine {

/// Base of everything that is reference counted: nodes, actions, listeners, textures.
///
/// `make<T>()` returns an object that lives to the end of the current tick. Whoever wants it for longer
/// (a parent node, a cache, a member) holds a `RefPtr`. Engine thread only.
class Ref {
public:
    virtual ~Ref() = default;

    void retain() const { ++references_; }
    void release() const;
    int getReferenceCount() const { return references_; }

    /// Keeps the object alive until the end of the current tick.
    void autorelease() const;

protected:
    Ref() = default;
    /// A copy is a new object, which nobody holds yet.
    Ref(const Ref&) {}
    Ref& operator=(const Ref&) { return *this; }

private:
    mutable int references_ = 0;
};

/// Lets go of everything that was autoreleased. The director does so at the end of each tick.
void releaseAutoreleased();

template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// An owning pointer to a `Ref`. It converts to and from a plain pointer, which is a borrowed one.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object), counted_(object) {
        if (counted_) counted_->retain();
    }
    RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) {
        if (counted_) counted_->retain();
    }
    RefPtr(RefPtr&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    template <class Derived>
    RefPtr(const RefPtr<Derived>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (counted_) counted_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    void reset() { *this = nullptr; }

private:
    T* object_ = nullptr;
    // The same object as its base, so that a member may point to a class that is only declared.
    const Ref* counted_ = nullptr;
};

}  // namespace engine
