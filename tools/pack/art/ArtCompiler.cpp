/*
 * Sends the gallery's pictures to the output, as single files, as parts of a sheet, or as both.
 * Sheets are gathered by name and packed at once, so their property lists can be written straight
 * away, while the drawing of pictures and textures is handed over as recipes.
 */
#include "pack/art/ArtCompiler.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

#include "engine/render/BlockImage.h"
#include "pack/art/AtlasPage.h"

namespace pack {
namespace {

// In a property list a key and its value are neighbours in the dict, so the two must be appended
// together and in this order.
pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type) {
    dict.append_child("key").text() = key.c_str();
    return dict.append_child(type);
}

void addString(pugi::xml_node dict, const std::string& key, const std::string& text) {
    addEntry(dict, key, "string").text() = text.c_str();
}

// Doubled braces are literal ones in fmt: 3 and 4 give {3,4}.
std::string pairText(int first, int second) {
    return fmt::format("{{{},{}}}", first, second);
}

std::string describeSheet(const AtlasPage& page, const std::string& textureName) {
    constexpr int kFormat = 2;
    pugi::xml_document document;
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const auto root = plist.append_child("dict");

    const auto frames = addEntry(root, "frames", "dict");
    for (const auto& region : page.regions()) {
        const auto frame = addEntry(frames, region.picture.name, "dict");
        const auto size = pairText(region.width, region.height);
        // Nests two pairs, for instance {{10,20},{64,32}} for place and size.
        addString(frame, "frame", fmt::format("{{{},{}}}", pairText(region.x, region.y), size));
        // The atlas neither trims nor turns pictures, so the offset is zero and the source size
        // equals the frame's.
        addString(frame, "offset", pairText(0, 0));
        addEntry(frame, "rotated", "false");
        addString(frame, "sourceSize", size);
    }
    const auto metadata = addEntry(root, "metadata", "dict");
    addEntry(metadata, "format", "integer").text() = kFormat;
    addString(metadata, "size", pairText(page.width(), page.height()));
    addString(metadata, "textureFileName", textureName);

    std::ostringstream text;
    document.save(text);
    return text.str();
}

void addFile(Output& output, const Picture& picture) {
    // Captures a copy of the picture, so the recipe does not rely on the caller's reference when
    // it runs.
    const auto draw = [picture] { return rasterise(picture).fileNamed(picture.name); };
    output.addRecipe(picture.name, Hash().add(picture.svg), draw, picture.where);
}

void addSheet(Output& output, const std::string& name, const std::vector<const Picture*>& pictures) {
    // Needs at least one picture. `compile` creates a sheet's list only when it has a picture to
    // put in it.
    const auto& where = pictures.front()->where;
    const AtlasPage page(pictures, where);
    // One picture that does not ask for blocks turns the whole sheet into a ".png".
    const bool inBlocks = std::ranges::all_of(pictures, &Picture::sheetInBlocks);
    const std::string texture = name + std::string(inBlocks ? engine::BlockImage::kExtension : ".png");
    page.addTo(output, "plist/" + texture);
    // The texture is named without its folder, as both files lie in "plist/".
    output.add("plist/" + name + ".plist", describeSheet(page, texture), where);
}

}  // namespace

void ArtCompiler::compile(Build& build) {
    std::map<std::string, std::vector<const Picture*>> sheets;
    for (const auto& [name, picture] : build.gallery.all()) {
        if (picture.isFile) addFile(build.output, picture);
        if (!picture.sheet.empty()) sheets[picture.sheet].push_back(&picture);
    }
    for (const auto& [name, pictures] : sheets) addSheet(build.output, name, pictures);
}

}  // namespace pack
