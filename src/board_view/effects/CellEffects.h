#pragma once

#include <functional>

#include "board/model/IntCoord.h"
#include "board/model/ItemKinds.h"

class ItemView;

/// The short animations that play on one cell. An empty cell shows none of them.
class CellEffects {
public:
    using Done = std::function<void()>;

    /// A piece that counts towards a target is not seen to burst: its likeness flies to the target row instead.
    enum class Fate { Bursts, IsCollected };

    static void playAnimalDestroyEffect(ItemView& view, Colour colour, Fate fate);
    static void playAnimationAnimalDestroyByBird(ItemView& view, Colour colour, Fate fate);
    /// The flash on a cell that a colour bomb has struck or changed.
    static void playStruckByBombEffect(ItemView& view);
    /// A colour bomb's beam to one of its targets, which then glows and, if it is `free`, trembles.
    static void playBirdSpreadBySpecialColorEffect(ItemView& target, ItemView& bomb, bool free, Done done = {});
    /// Calms a target that has outlived the bomb.
    static void clearBeamMarks(ItemView& view);
    /// The dig block drops to a level. At 0 it goes.
    static void playDigDecAnimation(ItemView& view, int level);

    /// The item leans in a direction, again and again. The one to be moved also gets the arrows.
    static void showAdviseEffect(ItemView& view, IntCoord direction, bool withArrows);
    static void stopAdviseEffect(ItemView& view);

    static void playElasticEffect(ItemView& view);
    static void playAnimalScaleEffect(ItemView& view);
    /// The item swells under a finger, and shrinks back when it is let go.
    enum class Touch { Pressed, Released, Dragged };
    static void playAnimalTouchEffect(ItemView& view, Touch touch);

    static void hideItem(ItemView& view);
    static void showOpening(ItemView& view, float delay);
    static void showClosing(ItemView& view, float delay);
};
