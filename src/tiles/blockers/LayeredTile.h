#pragma once

#include "tiles/TileSprite.h"

/// A blocker that loses one level to each broken step. The level is kept in the kind, which drops by one as the
/// step starts. At level 0 the tile rests on the last frame of its end, until its cell takes it away.
class LayeredTile : public TileSprite {
public:
    int getLevel() const override { return levels_.levelOf(getKind()); }

protected:
    /// `levels` are the kinds from level 1 up.
    void setLayers(TileRange levels, std::string skeleton);

    Step playStep(Animation& step) override;
    void standAnimation() override;

    /// One of the skeleton's animations, "stand" or "dead", for a level.
    virtual std::string animationName(std::string_view motion, int level) const;
    /// Plays the loss of the level above the present one.
    virtual Step playLoss();
    /// The same for a tile without its skeleton.
    virtual Step redraw();

    TileRange levels_{};
};
