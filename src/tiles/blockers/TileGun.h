#pragma once

#include "tiles/TileSprite.h"

/// A gun: the picture of its kind, with no step to play.
class TileGun : public TileSprite {};
