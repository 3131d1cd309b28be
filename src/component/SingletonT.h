#pragma once

#include "engine/base/Service.h"

namespace cc {

/// Base of the framework's and the game's managers: made on first use, gone at `engine::shutDown()`.
template <class T>
class SingletonT : public engine::Service<T> {
public:
    static T* getInstance() { return &engine::Service<T>::instance(); }
};

}  // namespace cc
