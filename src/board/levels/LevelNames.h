#pragma once

/// The level file names orders, roosts and produced items by numbers joined with "_", as in "4_10".

#include <string>
#include <string_view>
#include <vector>

#include "board/model/Order.h"

/// The first number of a single producer's item name. The second is a piece's colour and special bits, or a tile kind.
enum class ItemNameKind { Piece = 1, DropItem = 2 };

/// The number at the start of each piece that is not empty; 0 for a piece that starts with none.
std::vector<int> numbersOfName(std::string_view name);
std::string nameOfNumbers(const std::vector<int>& numbers);

/// A number that the name lacks reads as 0.
OrderKey orderKeyOf(std::string_view name);
std::string nameOf(OrderKey key);
