#pragma once

#include <utility>

#include "engine/base/Ref.h"

namespace cc {

/// Gives T a `create(...)` that constructs it, runs its `init()` and returns it autoreleased, or null if that fails:
///
///     class UIFormPause : public cc::CreateSimpleT<UIFormPause, cc::UICustomBase>
template <class T, class Base>
class CreateT : public Base {
public:
    using Base::Base;

    template <class... Args>
    static T* create(Args&&... args) {
        T* node = engine::make<T>(std::forward<Args>(args)...);
        if constexpr (requires { node->init(); }) {
            if (!node->init()) return nullptr;
        }
        return node;
    }
};

template <class T, class Base>
using CreateSimpleT = CreateT<T, Base>;

}  // namespace cc
