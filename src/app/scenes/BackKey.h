#pragma once

/// What the back key does on each screen. One press closes one pop-up at most, and a pop-up that asks the player for
/// a decision, such as the win form, is not closed by it.
namespace zun::backKey {

/// Asks the host to quit.
void onTitle();
/// With no pop-up open, asks the host to quit.
void onMap();
void inLevel();

}  // namespace zun::backKey
