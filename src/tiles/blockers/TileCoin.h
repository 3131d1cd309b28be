#pragma once

#include "tiles/blockers/LayeredTile.h"

/// A blocker of one to three levels that falls like a piece.
class TileCoin : public LayeredTile {
public:
    void setLevel(int level) override;

private:
    void initialize() override;
};
