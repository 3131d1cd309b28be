#pragma once

/// ALSA, under SDL's driver of that name, writes lines of its own to standard error when it finds no sound card.
namespace engine {

/// Sends ALSA's messages to our debug log instead, if SDL has loaded ALSA by now; call it after the audio subsystem has
/// started. It loads nothing, and our build does not link ALSA: a machine without it has nothing to quieten.
void sendAlsaMessagesToLog();

}  // namespace engine
