/*
 * Keeps pictures under unique names and looks them up with increasing demands: `find` may return
 * null, `get` insists that the picture exists, `shipped` that it reaches the output, and `file`
 * that it does so as a file of its own.
 */
#include "pack/art/Gallery.h"

namespace pack {

void Gallery::add(Picture picture) {
    // Checked first because `emplace` would silently drop a second picture of the same name.
    if (const auto* other = find(picture.name)) {
        picture.where.fail("picture " + inQuotes(picture.name) + " is already defined at " + other->where.text());
    }
    // The key is copied out before the picture it belongs to is moved away.
    auto name = picture.name;
    pictures_.emplace(std::move(name), std::move(picture));
}

const Picture* Gallery::find(const std::string& name) const {
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : &found->second;
}

const Picture& Gallery::get(const std::string& name, const Location& where) const {
    const auto* picture = find(name);
    if (!picture) where.fail("unknown picture " + inQuotes(name));
    return *picture;
}

const Picture& Gallery::shipped(const Value& name) const {
    const auto& picture = get(name);
    if (!picture.isFile && picture.sheet.empty()) {
        name.fail("picture " + inQuotes(picture.name) + " is not shipped: its name has no extension");
    }
    return picture;
}

const Picture& Gallery::file(const Value& name) const {
    const auto& picture = shipped(name);
    if (!picture.isFile) name.fail("picture " + inQuotes(picture.name) + " is in a sheet, and a file is needed here");
    return picture;
}

}  // namespace pack
