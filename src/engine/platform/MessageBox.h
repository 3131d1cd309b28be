#pragma once

#include <string>

namespace engine {

/// Logs a warning, "<title>: <text>", and shows it in a banner over every scene. The game goes on underneath.
/// The banner goes when it is tapped, when the next one comes, or after a few seconds.
void showMessageBox(const std::string& text, const std::string& title);

}  // namespace engine
