#pragma once

#include "pack/source/Value.h"

namespace pack {

/// A number, or "low~high" for one that is drawn at random.
struct Spread {
    double middle = 0;
    double reach = 0;

    static Spread read(const Value& value, double otherwise = 0);
    double most() const { return middle + reach; }
};

/// [first, second], or one value for both.
std::pair<Value, Value> pairOf(const Value& value);

}  // namespace pack
