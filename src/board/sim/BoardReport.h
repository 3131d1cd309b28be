#pragma once

/// How a board stands, for tools and tests.

#include <string>
#include <vector>

class BoardMap;
class GameBoardLogic;

/// A level that is lost counts as lost while the revive is on offer.
enum class Outcome { Playing, Won, Lost };

Outcome outcomeOf(const GameBoardLogic& board);

/// Nine rows of colour numbers, with "." where a cell has no colour.
std::vector<std::string> colourRowsOf(const BoardMap& board);

/// One line of JSON with the outcome, score, moves, `frames`, colours, specials and targets.
std::string boardToJson(const GameBoardLogic& board, long frames);
