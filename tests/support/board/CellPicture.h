#pragma once

#include <set>
#include <string>

#include "board/model/GameBoardData.h"
#include "board/model/GameItemData.h"

/// A cell and its item in the symbols of a drawn board; a mark that has none is written "+word".
/// Only the colours in `shown` are written.
std::string pictureOf(const GameBoardData& cell, const GameItemData& item, const std::set<Colour>& shown);
