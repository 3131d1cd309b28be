#pragma once

class GameBoardActionDataSet;
class GameBoardLogic;

/// One frame of a destroy record, by its type. Returns true when the record has done its work.
///
/// Records of items with a fixed time end by their countdown. The others wait for the presenter's `phase::kOver`;
/// of those, `BreakItem` also wants `phase::kStep` when its animation starts.
bool runDestroyStep(GameBoardLogic& board, GameBoardActionDataSet& record);
