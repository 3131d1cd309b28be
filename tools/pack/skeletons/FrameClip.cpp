/*
 * Packs a flip-book clip into an actor file and an image pack. The constructor reads all actions
 * into one flat list of frames, in which each action owns a run of neighbours. addTo() lays the
 * pictures out on one atlas page, and both outputs must come from that page, because the actor
 * file stores positions on it.
 */
#include "pack/skeletons/FrameClip.h"

#include <cmath>

#include "pack/core/RecordWriter.h"
#include "pack/skeletons/Notation.h"
#include "pack/source/Text.h"

namespace pack::skeletons {
namespace {

// Ticks are written as a single unsigned byte.
constexpr int kLongestFrame = 255;
constexpr int kNothing = -1;
constexpr int kWholeImageFile = 1;

void writeZeros(RecordWriter& record, int int16Count) {
    for (int i = 0; i < int16Count; ++i) record.int16(0);
}

// The length in bytes and the kind go before the PNG data.
std::string imagePack(const std::string& png) {
    return RecordWriter().int32(std::ssize(png)).int32(kWholeImageFile).raw(png).bytes();
}

}  // namespace

FrameClip::FrameClip(const Value::Entry& source, const Gallery& gallery)
    : name_(source.key.text()), where_(source.key.where()), additive_(source.value["additive"].flag(false)) {
    const Value actions = source.value["frames"];
    for (const auto& [name, list] : actions.entries()) {
        const auto items = words(list.text(), "|");
        // Noted before the action's frames are added: actions of 3 and 2 frames start at 0 and 3.
        actions_.push_back({name.text(), frames_.size(), items.size()});
        for (const std::string& item : items) {
            auto parts = words(item);
            // "PICTURE 5" is read as "PICTURE 5 0 0". Three words still fail, as an X needs its Y.
            if (parts.size() == 2) parts.resize(4, "0");
            if (parts.size() != 4) list.fail("expected \"PICTURE TICKS [X Y]\", found " + inQuotes(trimmed(item)));
            frames_.push_back({&gallery.get(parts[0], list.where()),
                               wordOf(list, parts[1]).integerIn(1, kLongestFrame),
                               {wordOf(list, parts[2]).number(), wordOf(list, parts[3]).number()}});
        }
    }
    if (frames_.empty()) where_.fail("a clip needs a frame");
}

void FrameClip::declare(Names& names) const {
    names.declare(NameKind::AnimationFile, name_, where_);
    if (additive_) names.declare(NameKind::AdditivePicture, imageName(), where_);
    // Actions are numbered in source order, the order in which actorFile() writes them.
    int position = 0;
    for (const Action& action : actions_) {
        names.declare(NameKind::Animation, name_ + '/' + action.name, where_, position++);
    }
}

void FrameClip::addTo(Output& output) const {
    std::vector<const Picture*> pictures;
    for (const Frame& frame : frames_) pictures.push_back(frame.picture);
    const AtlasPage page(pictures, where_);
    output.add("ANIMATION/" + name_ + ".actor", actorFile(page), where_);
    // The lambda holds its own copy of the page, so it can run after this function has returned.
    output.addRecipe(
        "vfs/clips/" + name_ + ".bin", page.fingerprint(), [page] { return imagePack(page.paint().png()); }, where_);
}

/// Every frame has a module, a sequence, a part and a collision box of its own, all under the frame's number.
/// In this file y points down.
std::string FrameClip::actorFile(const AtlasPage& page) const {
    const auto count = std::ssize(frames_);
    const auto left = [](const Frame& frame) { return std::lround(frame.at.x - frame.picture->origin.x); };
    // The source's y points up, hence the minus: a frame at y 10 whose picture has its origin at y
    // 30 gets a top of -40.
    const auto top = [](const Frame& frame) { return std::lround(-frame.at.y - frame.picture->origin.y); };
    RecordWriter record(where_);

    record.int8(0).uint8(1).string(imageName()).int8(0);  // kind; one image, with no suits
    record.uint16(count);
    for (const Frame& frame : frames_) {
        // Frames that share a picture find the same region, but each still writes a module, so
        // that module and frame numbers agree.
        const auto& module = page.region(frame.picture->name);
        record.int8(0).int16(module.x).int16(module.y).int16(module.width).int16(module.height);
    }
    record.int16(kNothing).count(0);  // the block that the game skips

    record.int16(count);
    for (int i = 0; i < count; ++i) record.uint8(i).uint8(0);  // collision box, attack box
    for (int i = 0; i < count; ++i) record.uint8(1);           // layers
    // One entry more than there are frames, so that the last one has an end too: 3 frames give 0 1
    // 2 3, one part each.
    for (int i = 0; i <= count; ++i) record.uint16(i);         // first part

    record.int16(count);
    for (int i = 0; i < count; ++i) {
        record.int8(0).int16(i).int16(left(frames_[i])).int16(top(frames_[i]));
        record.int16(0).int16(0).int16(kNothing).int16(0);  // no effect
    }

    record.count(actions_.size()).raw(std::string(actions_.size(), '\0'));
    // Frame counts for all actions come first, then all first frames, not pairs for each action.
    for (const Action& action : actions_) record.uint8(action.frameCount);
    for (const Action& action : actions_) record.int16(action.firstFrame);
    record.int16(count);

    record.int16(count);
    for (int i = 0; i < count; ++i) {
        writeZeros(record, 4);                                    // key-frame values
        // The part has the same number as its frame, which is why i serves for both.
        record.uint8(frames_[i].ticks).int16(i).int16(kNothing);  // no sound
        writeZeros(record, 4);                                    // two unused values; no custom values or zones
    }

    record.int16(count).int16(1);
    for (const Frame& frame : frames_) {
        record.int16(left(frame)).int16(top(frame));
        // The box ends with its right and bottom edges, not with a width and height.
        record.int16(left(frame) + frame.picture->width).int16(top(frame) + frame.picture->height);
    }
    writeZeros(record, 4);                    // the one, empty attack box
    return record.count(0).count(0).bytes();  // no trailing entries, no effects
}

}  // namespace pack::skeletons
