/*
 * Finds a place for each picture in a single texture, trying larger squares until all fit, and can
 * then paint the page or hand it over as a recipe. The constructor settles the places, and the
 * other methods only read them. Regions are sorted by name, so the order in which pictures are
 * passed does not affect the result.
 */
#include "pack/art/AtlasPage.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <map>

#include "pack/core/Output.h"

namespace pack {
namespace {

// Added on every side: a picture of 60 by 60 takes 64 by 64 and just fills the smallest page.
constexpr int kBorder = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 4096;

}  // namespace

AtlasPage::AtlasPage(const std::vector<const Picture*>& pictures, const Location& where, double scale)
    : where_(where), scale_(scale) {
    // The map both sorts the pictures and drops repeated names, keeping the first.
    std::map<std::string, const Picture*> byName;
    for (const auto* picture : pictures) byName.emplace(picture->name, picture);
    for (const auto& [name, picture] : byName) {
        regions_.push_back({*picture, 0, 0, scaled(picture->width, scale), scaled(picture->height, scale)});
    }
    for (int side = kSmallestSide; side <= kLargestSide; side *= 2) {
        if (packInto(side)) return;
    }
    where.fail(
        fmt::format("these {} pictures don't fit one texture of {} pixels a side", regions_.size(), kLargestSide));
}

// Changes the regions and the page size only on success, so a failed try leaves nothing behind for
// the next.
bool AtlasPage::packInto(int side) {
    std::vector<stbrp_rect> boxes;
    for (const auto& region : regions_)
        boxes.push_back({.w = region.width + 2 * kBorder, .h = region.height + 2 * kBorder});
    // With no pictures the page keeps its initial size of 1 by 1.
    if (boxes.empty()) return true;

    stbrp_context packer;
    // One node for each pixel of width lets the packer work without rounding widths up.
    std::vector<stbrp_node> workspace(static_cast<std::size_t>(side));
    stbrp_init_target(&packer, side, side, workspace.data(), side);
    if (!stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size()))) return false;

    // The packer returns the boxes in the order they were given, so box i still belongs to region
    // i.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        regions_[i].x = boxes[i].x + kBorder;
        regions_[i].y = boxes[i].y + kBorder;
        // The page shrinks to the part in use, so it may be neither square nor a power of two.
        width_ = std::max(width_, boxes[i].x + boxes[i].w);
        height_ = std::max(height_, boxes[i].y + boxes[i].h);
    }
    return true;
}

const AtlasPage::Region& AtlasPage::region(const std::string& pictureName) const {
    const auto found = std::ranges::find_if(regions_, [&](const Region& r) { return r.picture.name == pictureName; });
    if (found == regions_.end()) where_.fail("picture " + inQuotes(pictureName) + " is not in this atlas");
    return *found;
}

Image AtlasPage::paint() const {
    Image page(width_, height_);
    for (const auto& region : regions_) page.paste(rasterise(region.picture, scale_), region.x, region.y, kBorder);
    return page;
}

Hash AtlasPage::fingerprint() const {
    auto hash = Hash().add(scale_);
    for (const auto& region : regions_) hash.add(region.picture.svg).add(region.x).add(region.y);
    return hash;
}

void AtlasPage::addTo(Output& output, const std::string& path) const {
    // The recipe takes a copy of the page, so a caller may pass a local one that is gone before
    // the recipe runs.
    output.addRecipe(
        path, fingerprint(), [page = *this, path] { return page.paint().fileNamed(path); }, where_);
}

}  // namespace pack
