#pragma once

#include <string>

namespace support {

/// Does on the virtual display what a window manager does when its close button is pressed: sends WM_DELETE_WINDOW
/// to each window of this title. How many it asked; none where the display can't be opened.
int askWindowsToClose(const std::string& title);

}  // namespace support
