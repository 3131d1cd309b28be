/*
 * Turns the expanded SVG files into pictures that each carry a complete document. `readArt` first
 * indexes the shared definitions of all files, then walks each file's groups down to the inner
 * `<svg>`s, passing attributes on. For each of these, `makePicture` takes off the attributes meant
 * for the packer, copies in the definitions it uses and stores the markup. The index points into
 * the expanded files, so these must stay alive and in place until the last picture is made.
 */
#include "pack/art/SvgReader.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cmath>

#include "engine/render/BlockImage.h"
#include "pack/art/SvgExpander.h"
#include "pack/source/Text.h"

namespace pack {
namespace {

constexpr int kLargestSide = 4096;

/// The children of every `<defs>`, by id.
class SharedDefinitions {
public:
    explicit SharedDefinitions(const std::vector<SvgElement>& files) {
        for (const auto& file : files) {
            for (const auto& child : file.children) {
                if (child.tag != "defs") continue;
                for (const auto& definition : child.children) add(definition, file);
            }
        }
    }

    /// Gives a picture a `<defs>` of its own with all that it uses, directly or not, and no more: then an edit to a
    /// definition changes only the pictures that show it.
    void copyInto(SvgElement& picture, const SvgElement& file) const {
        Copies copies;
        picture.collectIds(copies.localIds);
        copyUsedBy(picture, file, copies);
        picture.children.insert(picture.children.begin(), std::move(copies.defs));
    }

private:
    // The file is told by its address, and is needed because a definition's own references are
    // resolved from its home file.
    struct Definition {
        const SvgElement* element;
        const SvgElement* file;
    };
    // `localIds` are those defined inside the picture or inside a definition already copied, which
    // need no copy of their own. `copied` has the definitions copied for their own id.
    struct Copies {
        SvgElement defs{.tag = "defs"};
        std::set<std::string> localIds;
        std::map<std::string, const SvgElement*> copied;
    };

    void add(const SvgElement& element, const SvgElement& file) {
        const auto id = element.attributes.find("id");
        if (id == element.attributes.end()) element.where.fail("a definition needs an id");
        if (findIn(file, id->second)) element.where.fail(inQuotes(id->second) + " is defined twice in this file");
        byId_.emplace(id->second, Definition{&element, &file});
    }

    const Definition* findIn(const SvgElement& file, const std::string& id) const {
        const auto [first, last] = byId_.equal_range(id);
        const auto own = std::find_if(first, last, [&](const auto& entry) { return entry.second.file == &file; });
        return own == last ? nullptr : &own->second;
    }

    /// A file's own definition comes first; one from elsewhere must be the only one with its id.
    const Definition& resolve(const std::string& id, const SvgElement& file, const Location& where) const {
        if (const auto* own = findIn(file, id)) return *own;
        if (!byId_.contains(id)) where.fail("nothing has the id " + inQuotes(id));
        if (byId_.count(id) > 1) where.fail("several files define " + inQuotes(id));
        return byId_.find(id)->second;
    }

    // Follows references depth first. If a picture in one file uses a definition from another, the
    // ids which that definition refers to are looked up in its own file first.
    void copyUsedBy(const SvgElement& user, const SvgElement& file, Copies& copies) const {
        for (const auto& id : user.references()) {
            if (copies.localIds.contains(id)) continue;
            const auto& [element, home] = resolve(id, file, user.where);
            // Entered before the recursion below, so definitions that refer to each other in a
            // circle are copied once and the walk ends.
            const auto [earlier, isNew] = copies.copied.emplace(id, element);
            // Two files may define the same id, but within one document it can mean only one
            // element.
            if (earlier->second != element) user.where.fail("one picture uses two definitions of " + inQuotes(id));
            if (!isNew) continue;
            for (const auto& child : element->children) child.collectIds(copies.localIds);
            copies.defs.children.push_back(*element);
            copyUsedBy(*element, *home, copies);
        }
        for (const auto& child : user.children) copyUsedBy(child, file, copies);
    }

    std::multimap<std::string, Definition> byId_;
};

std::vector<double> numbersOf(const Value& attribute) {
    std::vector<double> numbers;
    for (const auto& word : words(attribute.text(), " ,"))
        numbers.push_back(Value::scalar(word, attribute.where()).number());
    return numbers;
}

struct ViewBox {
    double x, y, width, height;
};

/// `viewBox="x y w h"`, or `size="w h"` or `size="side"` for a box around (0, 0).
ViewBox takeViewBox(SvgElement& element) {
    // `size` is taken off even when a `viewBox` overrules it, as may happen when a group passes it
    // on. "40 20" gives the box -20 -10 40 20; for a single "40", front and back are the same
    // number, which gives -20 -20 40 40.
    if (const auto size = element.take("size")) {
        const auto sides = numbersOf(size);
        if (sides.empty() || sides.size() > 2) size.fail("a size is one or two numbers");
        if (!element.attributes.contains("viewBox"))
            return {-sides.front() / 2, -sides.back() / 2, sides.front(), sides.back()};
    }
    const auto box = numbersOf(element.take("viewBox"));
    if (box.size() != 4) element.where.fail("a viewBox is four numbers");
    return {box[0], box[1], box[2], box[3]};
}

int takeSide(SvgElement& element, const std::string& attribute, double otherwise) {
    // Rounded before the check: 0.4 becomes 0 and fails, while 4096.4 becomes 4096 and passes.
    const double side = std::round(element.take(attribute).number(otherwise));
    if (side < 1 || side > kLargestSide)
        element.where.fail(fmt::format("the {} must be 1 to {}", attribute, kLargestSide));
    return static_cast<int>(side);
}

// With size="40 20" and scale="2", the picture is 80 by 40 and its origin (40, 20). An explicit
// width or height replaces the scaled one, on its own axis only.
void takeGeometry(SvgElement& element, Picture& picture) {
    const auto box = takeViewBox(element);
    if (box.width <= 0 || box.height <= 0) element.where.fail("the picture has no area");
    const double scale = element.take("scale").number(1);
    picture.width = takeSide(element, "width", box.width * scale);
    picture.height = takeSide(element, "height", box.height * scale);
    // Uses the rounded sides, not the scale, so that the origin matches the drawing as it is
    // stretched.
    picture.origin = {-box.x * picture.width / box.width, -box.y * picture.height / box.height};

    element.attributes["viewBox"] = fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height);
    element.attributes["width"] = std::to_string(picture.width);
    element.attributes["height"] = std::to_string(picture.height);
    // Rounding or an explicit side can change the proportions. The drawing then has to fill both
    // sides, or it would be centred with a margin and miss the origin computed above.
    element.attributes["preserveAspectRatio"] = "none";
}

// Without a sheet, a picture is a file unless `file` says otherwise; with one, it is a file only
// if `file` asks for it.
void takeShipping(SvgElement& element, Picture& picture) {
    const auto sheet = element.take("sheet").text("");
    const bool isFile = element.take("file").flag(sheet.empty());
    const bool inBlocks = element.take("blocks").flag(true);
    const bool shipped = picture.name.ends_with(".png") || picture.name.ends_with(".jpg") ||
                         picture.name.ends_with(engine::BlockImage::kExtension);
    // Comes after the attributes are taken, so that they stay out of a part's markup too. A part
    // keeps the defaults of `Picture`.
    if (!shipped) return;
    picture.sheet = sheet;
    picture.sheetInBlocks = inBlocks;
    picture.isFile = isFile;
}

Glyph takeGlyph(SvgElement& element) {
    Glyph glyph{.font = element.take("font").text(), .tracking = element.take("tracking").integer(0)};
    if (const auto advance = element.take("advance")) glyph.advance = advance.integer();
    const auto text = element.take("char").text();
    // Invalid UTF-8 would make the conversion throw; as an empty string it fails the check below,
    // which names the place.
    const auto characters = utf8::is_valid(text) ? utf8::utf8to32(text) : U"";
    if (characters.size() != 1) element.where.fail("a glyph stands for one character, not " + inQuotes(text));
    glyph.character = characters.front();
    return glyph;
}

void takeName(SvgElement& element, Picture& picture) {
    if (element.attributes.contains("font")) {
        picture.glyph = takeGlyph(element);
        // An A in the font "f" is named "f/0041". Such a name has no extension, so a glyph counts
        // as a part.
        picture.name = fmt::format("{}/{:04X}", picture.glyph->font, std::uint32_t{picture.glyph->character});
    } else {
        picture.name = element.take("id").text();
    }
}

// The name comes before the shipping, which depends on its extension. The markup is written last,
// when the packer's attributes are gone and the definitions are in.
Picture makePicture(SvgElement element, const SvgElement& file, const SharedDefinitions& definitions) {
    Picture picture{.where = element.where};
    takeName(element, picture);
    takeGeometry(element, picture);
    takeShipping(element, picture);
    element.attributes["xmlns"] = "http://www.w3.org/2000/svg";
    // Unlike the assignment above, `emplace` keeps a font family that the picture has or
    // inherited.
    element.attributes.emplace("font-family", "Dosis");
    definitions.copyInto(element, file);
    picture.svg = element.markup();
    return picture;
}

/// The pictures of a file are its inner `<svg>`s. They inherit the attributes of the root and of groups around them.
void addPictures(Gallery& gallery, const SvgElement& group, const SvgElement& file,
                 const SharedDefinitions& definitions) {
    // A copy, because the definitions still point into the original tree.
    for (auto child : group.children) {
        if (child.tag == "defs") continue;
        if (child.tag != "svg" && child.tag != "g") {
            (child.tag.empty() ? group : child).where.fail("this belongs inside a picture's <svg> or in <defs>");
        }
        for (const auto& attribute : group.attributes) {
            // `insert` leaves existing attributes alone, so the innermost value wins. An id names
            // one element and is not passed on.
            if (attribute.first != "id") child.attributes.insert(attribute);
        }
        if (child.tag == "g") {
            addPictures(gallery, child, file, definitions);
        } else {
            gallery.add(makePicture(std::move(child), file, definitions));
        }
    }
}

}  // namespace

Gallery readArt(Sources& sources) {
    const auto files = SvgExpander(sources).expandFiles();
    const SharedDefinitions definitions(files);
    Gallery gallery;
    for (const auto& file : files) addPictures(gallery, file, file, definitions);
    return gallery;
}

}  // namespace pack
