#pragma once

/// How the game answers the system's signals.
///
/// SIGTERM, SIGINT and SIGHUP come from a shutdown, a launcher or a terminal, where nobody is there to answer a
/// question: MainLoop ends the game at its next tick, and the engine's shutdown makes one more try to save. The same
/// signal a second time, before the game has ended, ends it at once, as the system would.
///
/// A write past the limit on the size of a file would end the game without a word by SIGXFSZ; once
/// `failWritesPastTheSizeLimit` is called, it fails with EFBIG instead, and a save fails as on a full disk.
namespace engine::signals {

/// From here on, SIGTERM, SIGINT and SIGHUP are noted for `endRequest` in place of ending the process. One that the
/// process was started to ignore, as nohup starts it for SIGHUP, stays ignored. Called once, before the start: a second
/// call would put back the handler that a first signal gave way to.
void listenForEnd();
/// The signal that asked the game to end, or 0 while none has.
int endRequest();
/// As `endRequest`, and forgets it: for whoever ends the game.
int takeEndRequest();
/// "SIGTERM" for SIGTERM.
const char* nameOf(int signal);

/// From here on, a write past the limit fails with EFBIG.
void failWritesPastTheSizeLimit();

}  // namespace engine::signals
