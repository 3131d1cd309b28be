#pragma once

#include <map>
#include <string>

#include "engine/base/Service.h"
#include "engine/text/Font.h"

namespace engine {

/// Reads each font file once.
class FontCache : public Service<FontCache> {
public:
    /// The font in a TrueType or OpenType file. A face name gives the engine's own font; so does a file that can't be
    /// used, which is reported.
    Font& trueType(const std::string& name);

    /// Null, and reported, if the file or one of its pictures can't be used.
    Font* bitmap(const std::string& path);

private:
    Font& ownFont();

    std::map<std::string, RefPtr<Font>> trueTypeFonts_;
    std::map<std::string, RefPtr<Font>> bitmapFonts_;
    RefPtr<Font> ownFont_;
};

}  // namespace engine
