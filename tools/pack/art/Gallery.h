#pragma once

#include <map>
#include <optional>
#include <string>

#include "pack/source/Value.h"

namespace pack {

/// What a picture stands for in a bitmap font.
struct Glyph {
    std::string font;
    char32_t character = 0;
    /// How far the pen moves; if not given, the width of the ink plus `tracking`.
    std::optional<int> advance;
    int tracking = 0;
};

/// A named drawing from content/art.
///
/// One whose name ends in ".png", ".jpg" or ".dxt" is shipped under that name, as a file or as a frame of a sheet. Any
/// other is a part, which is shipped only where a skeleton or the like puts it in its own atlas.
struct Picture {
    std::string name;
    Location where;
    /// In design units, which are pixels at scale 1.
    int width = 0, height = 0;
    /// Where the drawing's own (0, 0) lies, measured right and down from the top left corner: its natural pivot.
    Point origin;
    /// The sheet "plist/<sheet>.plist" has it as a frame; empty if none has.
    std::string sheet;
    /// Whether its sheet is shipped as S3TC blocks, as all are unless one of their pictures says otherwise. A GPU
    /// without its own memory samples blocks more slowly, so the few pictures that cover much of the screen are kept
    /// apart, plain.
    bool sheetInBlocks = true;
    /// Whether it is shipped as a file of its own.
    bool isFile = false;
    std::optional<Glyph> glyph;
    /// A document that stands alone, with all the definitions it uses.
    std::string svg;
};

/// All the pictures, by name.
class Gallery {
public:
    void add(Picture picture);

    const Picture* find(const std::string& name) const;
    /// Any picture; an unknown name is a mistake.
    const Picture& get(const std::string& name, const Location& where) const;
    const Picture& get(const Value& name) const { return get(name.text(), name.where()); }
    /// A picture that the game can load by name, as a file or as a frame.
    const Picture& shipped(const Value& name) const;
    /// A picture that the game can load as a file.
    const Picture& file(const Value& name) const;

    const std::map<std::string, Picture>& all() const { return pictures_; }

private:
    std::map<std::string, Picture> pictures_;
};

}  // namespace pack
