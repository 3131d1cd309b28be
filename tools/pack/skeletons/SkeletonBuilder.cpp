/*
 * Builds the draft of one skeleton from its source entry and checks names and shapes on the way.
 * The slots are read first, then their parents are checked, then come the animations and last the
 * skins, because later steps look up slots and pictures that earlier ones put into the draft.
 * Pictures are kept as pointers to what the gallery returns, so the gallery must outlive the
 * draft. The first skin is the default one and starts with the slots' own pictures; the other
 * skins are read against it.
 */
#include "pack/skeletons/SkeletonBuilder.h"

#include <algorithm>
#include <set>

#include "pack/skeletons/AnimationBuilder.h"
#include "pack/skeletons/Notation.h"
#include "pack/source/Text.h"

namespace pack::skeletons {
namespace {

using Entries = std::vector<Value::Entry>;

/// In an animation these stand beside the slots' names.
const std::set<std::string> kReservedNames = {kRoot, "length", "events", "sounds", "box", "attackBox"};

// No numbers at all means that pictures keep their own size. One number is a width, and the writer
// scales the height by the same factor.
std::vector<double> readSize(const Value& source) {
    const auto size = readNumbers(source);
    if (size.size() > 2) source.fail("expected \"W\" or \"W H\"");
    return size;
}

std::vector<double> readClip(const Value& source) {
    const auto corners = readShape(source);
    if (!isConvex(corners)) source.fail("a clip must be convex");
    return corners;
}

/// The slot after the named one; "" if that is the last.
std::string slotAfter(const Value& name, const Entries& slots) {
    // The source names the last slot that a clip covers, while the draft keeps the one after it:
    // with the slots a, b and c, "b" gives "c" and "c" gives "".
    const auto last = std::ranges::find(slots, name.text(), [](const auto& slot) { return slot.key.text(); });
    if (last == slots.end()) name.fail("no slot is called " + inQuotes(name.text()));
    return std::next(last) == slots.end() ? "" : std::next(last)->key.text();
}

// The position, scale and tint are set only if given, so the draft's own defaults hold otherwise.
// The other fields get their defaults here.
void readSetupPose(SlotDraft& slot, const Value& fields) {
    slot.parent = fields["parent"].text(kRoot);
    if (const Value at = fields["at"]) slot.at = readPoint(at);
    if (const Value scale = fields["scale"]) slot.scale = readScale(scale);
    if (const Value tint = fields["tint"]) slot.tint = readTint(tint);
    slot.rotation = fields["rotate"].number(0);
    slot.alpha = fields["alpha"].number(1);
    slot.additive = fields["additive"].flag(false);
    slot.hidden = fields["hidden"].flag(false);
}

void readAttachment(SlotDraft& slot, const Value& fields, const Entries& slots, const Gallery& gallery) {
    if (const Value picture = fields["picture"]) slot.picture = &gallery.get(picture);
    if (const Value pivot = fields["pivot"]) slot.pivot = readPoint(pivot);
    if (const Value clip = fields["clip"]) slot.clip = readClip(clip);
    if (const Value through = fields["through"]) slot.clipEnd = slotAfter(through, slots);
    if (const Value bounds = fields["bounds"]) slot.bounds = readShape(bounds);
    slot.size = readSize(fields["size"]);
    // Each test counts as 0 or 1. A sum of 0 is allowed: such a slot only serves as a bone for
    // others to hang from. The writer's addPolygons relies on the sum being at most 1.
    if ((slot.picture != nullptr) + !slot.clip.empty() + !slot.bounds.empty() > 1) {
        fields.fail("a slot holds only one of picture, clip and bounds");
    }
}

SlotDraft readSlot(const Value::Entry& source, const Entries& slots, const Gallery& gallery) {
    SlotDraft slot{source.key.text()};
    // A name must be a single word because addSkin splits its keys into a slot and a picture. The
    // root's name is reserved since it marks the end of a chain of parents.
    if (kReservedNames.contains(slot.name) || words(slot.name).size() != 1) {
        source.key.fail("a slot can't be called " + inQuotes(slot.name));
    }
    // A plain text is short for a slot with that picture and the draft's defaults for all else.
    if (source.value.isScalar()) {
        slot.picture = &gallery.get(source.value);
    } else {
        readSetupPose(slot, source.value);
        readAttachment(slot, source.value, slots, gallery);
    }
    return slot;
}

// Follows the parents up to the root. It has to run after all slots are read, as a parent may
// stand below its child in the source. The writer depends on it: setupTransform would never return
// for a ring of parents, and addBonesBelow would leave the ring out.
void checkAncestry(const SkeletonDraft& skeleton, const Value& name) {
    const SlotDraft* slot = skeleton.findSlot(name.text());
    for (std::size_t steps = 0; slot->parent != kRoot; ++steps) {
        const std::string& parent = slot->parent;
        slot = skeleton.findSlot(parent);
        if (!slot) name.fail("no slot is called " + inQuotes(parent));
        // A chain without a ring takes fewer steps than there are slots. If a and b hang from each
        // other, steps reaches 3 on the fourth round, which is more than 2, and the loop ends.
        if (steps > skeleton.slots.size()) name.fail("this slot hangs from itself");
    }
}

/// Reads one skin, with `variant` in the place of the `*` in its name and its pictures.
void addSkin(const Value::Entry& source, const std::string& variant, SkeletonDraft& skeleton, const Gallery& gallery) {
    SkinDraft skin{fillPattern(source.key.text(), variant)};
    if (std::ranges::count(skeleton.skins, skin.name, &SkinDraft::name) > 0) {
        source.key.fail("there is already a skin " + inQuotes(skin.name));
    }
    for (const auto& [key, picture] : source.value.entries()) {
        const auto parts = words(key.text());
        if (parts.empty() || parts.size() > 2) key.fail("expected \"SLOT\" or \"SLOT PICTURE\"");
        const bool isOwn = parts.size() == 1;
        bool replaces = false;
        for (const SlotDraft& slot : skeleton.slots) {
            // Skins file a picture under its slot and its attachment name. A slot's own picture
            // goes by the slot's name, so the key "hat" means (hat, hat) and "hat open" means
            // (hat, open).
            const std::pair place(slot.name, isOwn ? slot.name : parts[1]);
            // The slot part of a key may have a `*` of its own, which is matched against the slots
            // and not filled with the variant: "arm*" covers both arm_left and arm_right. A
            // picture named in the key counts only for slots where the default skin has it.
            if (matchPattern(parts[0], slot.name) && (isOwn || skeleton.skins.front().pictures.contains(place))) {
                skin.pictures[place] = &gallery.get(fillPattern(picture.text(), variant), picture.where());
                replaces = true;
            }
        }
        if (!replaces) key.fail("there is no " + inQuotes(key.text()) + " to replace");
    }
    skeleton.skins.push_back(std::move(skin));
}

/// A name with a `*` stands for one skin for each picture that matches the skin's first.
void readSkins(const Value::Entry& source, SkeletonDraft& skeleton, const Gallery& gallery) {
    const auto& pictures = source.value.entries();
    if (source.key.text().find('*') == std::string::npos || pictures.empty()) {
        return addSkin(source, "", skeleton, gallery);
    }
    const Value& pattern = pictures.front().value;
    const auto before = skeleton.skins.size();
    for (const auto& [name, picture] : gallery.all()) {
        if (const auto variant = matchPattern(pattern.text(), name)) addSkin(source, *variant, skeleton, gallery);
    }
    if (skeleton.skins.size() == before) pattern.fail("no picture matches " + inQuotes(pattern.text()));
}

}  // namespace

SkeletonDraft buildSkeleton(const Value::Entry& source, const Context& context) {
    const Value& fields = source.value;
    SkeletonDraft skeleton{.name = source.key.text(), .where = source.key.where(), .skins = {{"default"}}};
    if (const Value box = fields["box"]) skeleton.box = readBox(box);

    const Entries slots = fields["slots"].entries();
    for (const auto& entry : slots) {
        // The reference holds only until the next emplace_back, which may move the slots.
        const SlotDraft& slot = skeleton.slots.emplace_back(readSlot(entry, slots, context.gallery));
        if (slot.picture) skeleton.skins.front().pictures[{slot.name, slot.name}] = slot.picture;
    }
    for (const auto& entry : slots) checkAncestry(skeleton, entry.key);

    const Value animations = fields["animations"];
    for (const auto& entry : animations.entries()) {
        skeleton.animations.push_back(buildAnimation(entry, skeleton, context));
    }
    const Value skins = fields["skins"];
    // Skins come last because addSkin looks for the pictures to replace in the default skin, which
    // has to be complete by then.
    for (const auto& entry : skins.entries()) readSkins(entry, skeleton, context.gallery);
    return skeleton;
}

}  // namespace pack::skeletons
