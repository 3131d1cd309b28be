/*
 * Checks that an address is a web or mail one before passing it to the launcher that was set; with
 * no launcher, open returns false without logging.
 */
#include "engine/net/Browser.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/net/Url.h"

namespace engine {

bool Browser::launchOnDesktop(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    logError("cannot open {}: {}", url, SDL_GetError());
    return false;
}

bool Browser::open(const std::string& url) const {
    if (!isWebUrl(url) && !isMailUrl(url)) {
        logError("will not open \"{}\": it is not a web or mail address", url);
        return false;
    }
    return launcher_ && launcher_(url);
}

}  // namespace engine
