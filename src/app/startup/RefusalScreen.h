#pragma once

#include <string>

#include "engine/io/Refusal.h"

namespace engine {
class Window;
}

/// What a start that can't go on shows a player who started the game from a desktop, where nobody reads its log: in
/// the game's own window, over the title's meadow, a card that says what went wrong in a player's words, what to do
/// about it where there is something to do, and the log's line. The game has no saves then, so it only waits for the
/// answer: Return, a click on OK, the back key or the window's close ends it.
namespace zun::refusalScreen {

/// The words for one kind of refusal. `advice` is empty where there is nothing that the player can do.
struct Wording {
    std::string heading;
    std::string advice;
};
Wording wordingFor(engine::RefusalKind kind);

/// Names among the children of the screen's scene, for tests.
inline constexpr auto kCardName = "refusal";
inline constexpr auto kHeadingLabel = "heading";
inline constexpr auto kAdviceLabel = "advice";
inline constexpr auto kLineLabel = "line";
inline constexpr auto kOkButton = "ok";

/// Puts the screen in the director's place. The game's pictures are used where the content has them, and the game's
/// colours where it does not.
void open(const engine::Refusal& refusal);

}  // namespace zun::refusalScreen
