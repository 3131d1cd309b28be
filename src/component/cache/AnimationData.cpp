/*
 * Parses an ".actor" file into flat tables that refer to each other by index, and answers queries
 * by action and frame. read goes through the sections strictly in file order, then isConsistent
 * checks the indexes that could not be checked on the way. The getters rely on that check and test
 * only the action and frame numbers that callers pass in. The data is handed out as const, so
 * spans and references into the tables hold for as long as it lives.
 */
#include "component/cache/AnimationData.h"

#include <algorithm>

#include "component/editorData/InputStream.h"

namespace cc {
namespace {

using engine::Rect;

constexpr auto kImageFolder = "vfs/";
// The number of enumerators in Turn; it has to match for the cast in readPart to give a valid one.
constexpr int kTurnCount = 8;
constexpr int kBaseValueCount = 4;
constexpr int kTrailingEntryBytes = 5;
constexpr int kInt16Bytes = 2;
constexpr int kInt32Bytes = 4;

// The float return type lets the braces in readRect and readEffect take the value without a
// narrowing conversion.
float readLength(InputStream& in) {
    return in.ReadJInt16();
}

Rect readRect(InputStream& in) {
    // Braces evaluate their items from left to right, which keeps the reads in file order.
    // Function arguments would give no such guarantee.
    return {readLength(in), readLength(in), readLength(in), readLength(in)};
}

/// Only the editor has a use for it.
void skipEditorBlock(InputStream& in) {
    // A count of n stands for n single bytes and n + 1 16-bit values: 3 skips 3 + 4 * 2 = 11
    // bytes. A negative count has nothing behind it.
    if (const int count = in.ReadJInt16(); count >= 0) in.Skip(count + (count + 1) * kInt16Bytes);
    in.Skip(in.ReadCount() * kInt32Bytes);
}

AnimationData::Part readPart(InputStream& in) {
    AnimationData::Part part;
    part.turn = static_cast<AnimationData::Turn>(in.checkIndex(in.ReadInt8(), kTurnCount));
    // Module and effect are stored unchecked here; the effects come later in the file, so
    // isConsistent tests both.
    part.module = in.ReadJUInt16();
    part.topLeft.x = readLength(in);
    // The file has y down and topLeft has y up: a stored 12 becomes -12.
    part.topLeft.y = -readLength(in);
    in.Skip(2 * kInt16Bytes);
    part.effect = in.ReadJInt16();
    in.Skip(kInt16Bytes);
    return part;
}

AnimationData::Frame readFrame(InputStream& in) {
    AnimationData::Frame frame;
    for (int type = 0; type < kBaseValueCount; ++type) {
        // Zero counts as not set: it gets no entry, so getKeyFrameBaseData gives nothing for it
        // and hasKeyData isn't set off by it.
        if (const int value = in.ReadJInt16(); value != 0) frame.baseValues[type] = value;
    }
    frame.ticks = in.ReadUInt8();
    frame.sequence = in.ReadJUInt16();
    frame.soundId = in.ReadJInt16();
    in.Skip(2 * kInt16Bytes);
    for (auto left = in.ReadCount(); left > 0; --left) {
        // The id needs a statement of its own. In an assignment the right side is evaluated first,
        // so reading both in one would swap id and value. Of two equal ids the later holds.
        const int id = in.ReadJInt16();
        frame.customValues[id] = in.ReadJInt16();
    }
    for (auto left = in.ReadCount(); left > 0; --left) {
        const int id = in.ReadJInt16();
        frame.zones[id] = readRect(in);
    }
    return frame;
}

AnimationData::Effect readEffect(InputStream& in) {
    return {readLength(in), {in.ReadHundredths(), in.ReadHundredths()}, engine::Rgba::fromArgb(in.ReadJUInt32())};
}

template <class T>
std::optional<T> lookUp(const std::map<int, T>& values, int key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

/// A file with no boxes of a kind still names box 0.
Rect boxAt(const std::vector<Rect>& boxes, std::size_t index) {
    return index < boxes.size() ? boxes[index] : Rect{};
}

}  // namespace

Rect readCornerBox(InputStream& in) {
    // Here width and height hold the second corner, not a size: 10, 20, 50, 80 becomes a box at
    // (10, 20) of 40 by 60.
    const Rect corners = readRect(in);
    return {corners.x, corners.y, corners.width - corners.x, corners.height - corners.y};
}

std::shared_ptr<const AnimationData> AnimationData::createWithFileName(const std::string& path) {
    auto data = std::make_shared<AnimationData>();
    // On failure the half-filled object is dropped, so callers never see one.
    return readRecordFile(path, [&data](InputStream& in) { data->read(in); }) ? data : nullptr;
}

void AnimationData::read(InputStream& in) {
    in.ReadInt8();  // the file's kind
    readImagesAndModules(in);
    skipEditorBlock(in);
    readSequences(in);
    parts_ = in.ReadList([&in] { return readPart(in); });
    readActions(in);
    frames_ = in.ReadList([&in] { return readFrame(in); });
    readBoxes(in);
    in.Skip(in.ReadCount() * kTrailingEntryBytes);
    effects_ = in.ReadList([&in] { return readEffect(in); });
    // This has to wait until all tables are in: sequences point ahead to parts and boxes, parts to
    // effects and actions to frames.
    if (!isConsistent()) in.fail();
}

void AnimationData::readImagesAndModules(InputStream& in) {
    images_.resize(in.checkCount(in.ReadUInt8()));
    for (Image& image : images_) {
        image.path = kImageFolder + in.ReadStringUTF8();
        image.suitPaths.resize(in.checkCount(in.ReadInt8()));
        // Suit names are stored without their extension, unlike the image's own path, which is
        // taken as it stands.
        for (std::string& suit : image.suitPaths) suit = kImageFolder + in.ReadStringUTF8() + ".png";
    }
    modules_.resize(in.checkCount(in.ReadJUInt16()));
    for (Module& module : modules_) module = {in.checkIndex(in.ReadUInt8(), images_.size()), readRect(in)};
}

// The fields are stored in columns: the box pairs of all sequences, then all part counts, then all
// first parts. The three loops therefore can't be merged.
void AnimationData::readSequences(InputStream& in) {
    sequences_.resize(in.checkCount(in.ReadJUInt16()));
    for (Sequence& sequence : sequences_) {
        sequence.collisionBox = in.ReadUInt8();
        sequence.attackBox = in.ReadUInt8();
    }
    for (Sequence& sequence : sequences_) sequence.partCount = in.ReadUInt8();
    for (Sequence& sequence : sequences_) sequence.firstPart = in.ReadJUInt16();
    in.Skip(kInt16Bytes);  // where one more would start
}

void AnimationData::readActions(InputStream& in) {
    actions_.resize(in.ReadCount());
    // One byte for each action, which isn't used.
    in.Skip(std::ssize(actions_));
    for (Action& action : actions_) action.frameCount = in.ReadUInt8();
    for (Action& action : actions_) action.firstFrame = in.ReadJUInt16();
    in.Skip(kInt16Bytes);  // where one more would start
}

void AnimationData::readBoxes(InputStream& in) {
    // Both counts come before the first box, so both tables are sized before either is filled.
    collisionBoxes_.resize(in.ReadCount());
    attackBoxes_.resize(in.ReadCount());
    for (Rect& box : collisionBoxes_) box = readCornerBox(in);
    for (Rect& box : attackBoxes_) box = readCornerBox(in);
}

bool AnimationData::isConsistent() const {
    using std::ranges::all_of;
    const auto hasBox = [](const auto& boxes, std::size_t index) { return index == 0 || index < boxes.size(); };
    const auto isSoundPart = [this](const Part& part) {
        // ssize keeps the comparison signed. A negative effect passes and means none, as in
        // getEffect; against an unsigned size, -1 would turn into a huge number and fail.
        return part.module < modules_.size() && part.effect < std::ssize(effects_);
    };
    const auto isSoundSequence = [&](const Sequence& sequence) {
        // The end of the run may equal the table size: of 10 parts, 2 from part 8 on are fine, but
        // 3 would end at 11. getParts needs this for its subspan.
        return sequence.firstPart + sequence.partCount <= parts_.size() &&
               hasBox(collisionBoxes_, sequence.collisionBox) && hasBox(attackBoxes_, sequence.attackBox);
    };
    return all_of(parts_, isSoundPart) && all_of(sequences_, isSoundSequence) &&
           all_of(frames_, [this](const Frame& frame) { return frame.sequence < sequences_.size(); }) &&
           all_of(actions_,
                  [this](const Action& action) { return action.firstFrame + action.frameCount <= frames_.size(); });
}

int AnimationData::getFrameCount(int action) const {
    return action >= 0 && action < getActionCount() ? actions_[action].frameCount : 0;
}

const AnimationData::Frame& AnimationData::getFrame(int action, int frame) const {
    static const Frame kNoFrame;
    return frame >= 0 && frame < getFrameCount(action) ? frames_[actions_[action].firstFrame + frame] : kNoFrame;
}

AnimationData::Sequence AnimationData::sequenceOf(const Frame& frame) const {
    return sequences_.empty() ? Sequence() : sequences_[frame.sequence];
}

std::size_t AnimationData::getMaxLayers() const {
    // ranges::max must not be given an empty range.
    return sequences_.empty() ? 0 : std::ranges::max(sequences_, {}, &Sequence::partCount).partCount;
}

std::span<const AnimationData::Part> AnimationData::getParts(const Frame& frame) const {
    const Sequence sequence = sequenceOf(frame);
    return std::span(parts_).subspan(sequence.firstPart, sequence.partCount);
}

Rect AnimationData::getCollisionBox(int action, int frame) const {
    return boxAt(collisionBoxes_, sequenceOf(getFrame(action, frame)).collisionBox);
}

Rect AnimationData::getAttackBox(int action, int frame) const {
    return boxAt(attackBoxes_, sequenceOf(getFrame(action, frame)).attackBox);
}

std::optional<int> AnimationData::getKeyFrameBaseData(int action, int frame, int type) const {
    return lookUp(getFrame(action, frame).baseValues, type);
}

std::optional<int> AnimationData::getKeyFrameCustomData(int action, int frame, int id) const {
    return lookUp(getFrame(action, frame).customValues, id);
}

std::optional<Rect> AnimationData::getKeyFrameCustomZoneData(int action, int frame, int id) const {
    return lookUp(getFrame(action, frame).zones, id);
}

}  // namespace cc
