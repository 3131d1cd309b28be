#pragma once

/// How many seeds a ripe dandelion sends, by the item it grows on. A key of 0 stands for any.
struct Roost {
    int itemTypeKey = 0;
    int colourKey = 0;
    int seedCount = 0;

    bool operator==(const Roost&) const = default;
};
