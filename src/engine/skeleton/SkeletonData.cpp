/*
 * Looks up the parts of a skeleton's data by name and builds attachments from pictures. The
 * searches are linear and return the first match, so it pays to resolve a name once and keep the
 * index or pointer.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine::skeleton {
namespace {

// Deduces constness from the container, which lets the two findAnimation() overloads share it. The
// pointer goes stale if the container reallocates.
auto* findNamed(auto& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [name](const auto& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

int indexOf(const auto& items, std::string_view name) {
    const auto* item = findNamed(items, name);
    // Pointer subtraction gives the index, which needs contiguous storage such as a vector.
    return item ? static_cast<int>(item - items.data()) : kNone;
}

}  // namespace

Attachment Attachment::showing(const SpriteFrame& picture, const Rect& area) {
    const TextureRegion& region = picture.getRegion();
    const Rect part = region.trimmedArea();
    // The stretch applies first, then the move to the area's origin. The quad covers just the
    // trimmed part, put through the same placement.
    const Transform placement = Transform::translation(area.origin()) * region.stretchedTo(area.size());
    return {.texture = picture.getTexture(),
            .quad = region.quadShowing(part, placement.apply(part), *picture.getTexture())};
}

const Attachment* Skin::find(int attachment) const {
    // The bounds come first, so a negative index or a skin with a shorter list gives null.
    const bool isSet = attachment >= 0 && attachment < std::ssize(attachments) && attachments[attachment];
    return isSet ? &*attachments[attachment] : nullptr;
}

int SkeletonData::findBone(std::string_view name) const {
    return indexOf(bones, name);
}

int SkeletonData::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

int SkeletonData::findAttachment(int slot, std::string_view name) const {
    for (int i = 0; i < std::ssize(attachmentNames); ++i) {
        // A name is unique only within its slot, so two slots may each have a "hand" with an index
        // of its own.
        if (attachmentNames[i].slot == slot && attachmentNames[i].name == name) return i;
    }
    return kNone;
}

const Skin* SkeletonData::findSkin(std::string_view name) const {
    return findNamed(skins, name);
}

const EventData* SkeletonData::findEvent(std::string_view name) const {
    return findNamed(events, name);
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    return findNamed(animations, name);
}

Animation* SkeletonData::findAnimation(std::string_view name) {
    return findNamed(animations, name);
}

}  // namespace engine::skeleton
