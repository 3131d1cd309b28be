#pragma once

class GameBoardLogic;
class LevelConfig;

/// Lays out the starting board of a level: cells and items from its tiles, links between portals, and a colour for
/// every piece that has none, such that no run of three is ready-made and the player has a move.
class GameMapInitialLogic {
public:
    /// The board's seed and mode id must be set, and the level must have at least one colour.
    static void init(GameBoardLogic& board, const LevelConfig& config);
};
