#pragma once

/// Tells the player, with the form "unsaved", each time saving starts to fail. A notice that falls due while no screen
/// can show it, as during start-up or while the curtain closes, waits for the next one; one that is no longer true by
/// then, because a commit has succeeded, is dropped.
namespace zun::saveFailureNotice {

/// From now until the engine shuts down.
void watch();

}  // namespace zun::saveFailureNotice
