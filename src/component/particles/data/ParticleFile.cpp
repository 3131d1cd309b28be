/*
 * Reads a particle file from a stream in one forward pass and merges such files into one set of
 * tables. `Reader` takes the version first, and `has` then decides which sections and fields are
 * present; what an older file lacks keeps its default. The sequence of reads is the file format
 * itself, so it cannot be rearranged. A failed stream ends the loops early and still gives back a
 * partly filled file, so the caller has to check the stream before using the result.
 */
#include "component/particles/data/ParticleFile.h"

#include "component/editorData/InputStream.h"

namespace cc {
namespace {

using Version = ParticleFileVersion;

// The deepest level allowed, counted from 0 for an emitter directly in a layer. It bounds the
// recursion in `readEmitter` when a file is damaged.
constexpr int kDeepestNesting = 8;

// Good for one read: it borrows the stream, which must outlive it, and `read` moves the file out.
class Reader {
public:
    explicit Reader(InputStream& stream) : in_(stream) {}

    ParticleFile read() {
        file_.version = in_.ReadJInt16();
        if (has(Version::OptionFlags)) file_.headerText = in_.ReadStringUTF8();
        if (has(Version::PackedTextures)) readTable(file_.packedData, longCount(), [this] { return readAtlas(); });
        readTable(file_.groups, longCount(), [this] { return readGroup(); });
        repeat(longCount(), [this] {
            // Descriptions are keyed by name path, not by name, so `readTable` does not fit. They
            // are held by shared pointer, so a holder keeps its description alive even after it is
            // erased from the table.
            auto data = std::make_shared<const ExtendParticleData>(readDescription());
            file_.particleData.emplace(data->namePath, data);
        });
        if (has(Version::Zones)) readTable(file_.createZones, in_.ReadCount(), [this] { return readZone(); });
        if (has(Version::FlipBooksAndEvents)) {
            readTable(file_.clipTextures, in_.ReadCount(), [this] { return readClipTexture(); });
            readTable(file_.dynamicTextures, in_.ReadCount(), [this] { return readFlipBook(); });
        }
        if (has(Version::Paths)) readTable(file_.paths, in_.ReadCount(), [this] { return readPath(); });
        return std::move(file_);
    }

private:
    bool has(int version) const { return file_.version >= version; }
    std::size_t longCount() { return in_.checkCount(in_.ReadJInt32()); }

    template <class Function>
    void repeat(std::size_t count, Function function) {
        // Failure is checked before each round, so a large count in a damaged file does not keep
        // the loop going once a read has failed.
        for (; count > 0 && !in_.failed(); --count) function();
    }

    template <class Function>
    auto readLongList(Function readEntry) {
        std::vector<decltype(readEntry())> entries;
        repeat(longCount(), [&] { entries.push_back(readEntry()); });
        return entries;
    }

    template <class Record, class Function>
    void readTable(std::map<std::string, Record>& table, std::size_t count, Function readRecord) {
        repeat(count, [&] {
            Record record = readRecord();
            // The key is a separate copy because the record is moved into the same entry. If a
            // name comes twice, the first record stays, though the second has still been read in
            // full.
            table.emplace(std::string(record.name), std::move(record));
        });
    }

    PackedInfo readAtlas() {
        // Braces evaluate their entries from left to right, which keeps these reads in file order;
        // as arguments of a plain function call their order would be unspecified. The other braced
        // reads in this class rely on this too.
        PackedInfo atlas{in_.ReadStringUTF8(), in_.ReadStringUTF8()};
        repeat(longCount(), [&] {
            const std::string name = in_.ReadStringUTF8();
            atlas.frames.emplace(name, readLongList([this] { return readRect(); }));
        });
        return atlas;
    }

    engine::Rect readRect() {
        const engine::Vec2 corner{in_.ReadJInt16(), in_.ReadJUInt16()};
        const engine::Vec2 size{in_.ReadJInt16(), in_.ReadJUInt16()};
        return {corner.x, corner.y, size.x, size.y};
    }

    void readName(ParticleNodeEditorData& node, const ParticleNodeEditorData* parent) {
        node.name = in_.ReadStringUTF8();
        // Built from the parent's path, so the parent has to be named before its children are
        // read: group `fx`, layer `back` and emitter `spark` give `fx\back\spark`.
        node.namePath = parent ? joinNamePath(parent->namePath, node.name) : node.name;
    }

    void readPlace(ParticleNodeEditorData& node) {
        node.position = {in_.ReadJFloat(), in_.ReadJFloat()};
        node.z = in_.ReadJInt32();
        if (has(Version::Paths)) node.pathName = in_.ReadStringUTF8();
    }

    /// Groups and layers have a caption for the editor between their name and their place.
    void readCaptioned(ParticleNodeEditorData& node, const ParticleNodeEditorData* parent) {
        readName(node, parent);
        in_.ReadStringUTF8();
        readPlace(node);
    }

    ParticleGroupEditorData readGroup() {
        ParticleGroupEditorData group;
        readCaptioned(group, nullptr);
        readTable(group.layers, longCount(), [&] {
            ParticleLayerEditorData layer;
            readCaptioned(layer, &group);
            readTable(layer.emitters, longCount(), [&] { return readEmitter(layer, 0); });
            return layer;
        });
        return group;
    }

    ParticleEmitterEditorData readEmitter(const ParticleNodeEditorData& parent, int depth) {
        // Level 9 fails the stream; the loop over the children then does not run, which ends the
        // recursion.
        if (depth > kDeepestNesting) in_.fail();
        ParticleEmitterEditorData emitter;
        readName(emitter, &parent);
        readPlace(emitter);
        readTable(emitter.children, longCount(), [&] { return readEmitter(emitter, depth + 1); });
        return emitter;
    }

    ExtendParticleData readDescription() {
        ExtendParticleData data;
        readResourceNames(data);
        readBaseOptions(data);
        if (has(Version::Zones)) data.colorMode = ExtendParticleData::ColorMode{in_.ReadInt8()};
        if (has(Version::OptionFlags)) {
            // The order of this list is the order of the flags in the file, so moving an entry
            // changes which flag a byte sets.
            for (bool* flag :
                 {&data.sharedStartColor, &data.sharedStartSize, &data.keepStartSize, &data.evenAngleSpread,
                  &data.inheritParentAngle, &data.inheritParentSpeed, &data.inheritParentColor}) {
                *flag = in_.ReadBool();
            }
        }
        if (has(Version::FlipBooksAndEvents)) {
            data.dynamicTextureName = in_.ReadStringUTF8();
            data.emitterEvents = readLongList([this] { return readEvent(); });
            data.particleEvents = readLongList([this] { return readEvent(); });
        }
        repeat(in_.ReadCount(), [&] {
            TimeLine& slot = data.timeLines[in_.checkIndex(in_.ReadJInt16(), data.timeLines.size())];
            // The line is read even when its slot is taken, because its bytes have to be passed
            // before the next index. The first line for a slot stays.
            TimeLine line = readTimeLine();
            if (!slot.exists()) slot = std::move(line);
        });
        return data;
    }

    void readResourceNames(ExtendParticleData& data) {
        for (auto* name : {&data.name, &data.namePath, &data.motionPathName, &data.textureName}) {
            *name = in_.ReadStringUTF8();
        }
        if (has(Version::PackedTextures)) data.packedTextureName = in_.ReadStringUTF8();
        data.deathGroupName = in_.ReadStringUTF8();
        if (has(Version::Zones)) data.createZoneName = in_.ReadStringUTF8();
    }

    void readBaseOptions(ExtendParticleData& data) {
        data.rotationIsDir = in_.ReadBool();
        data.loopForever = in_.ReadBool();
        data.emitterType = ExtendParticleData::EmitterType{in_.ReadInt8()};
        data.positionType = ExtendParticleData::PositionType{in_.ReadInt8()};
        // `checkIndex` is given an exclusive bound, as with the time line slots above, so the + 1
        // lets `kMostParticles` itself through.
        data.totalParticles = static_cast<int>(in_.checkIndex(in_.ReadJInt32(), ParticleFile::kMostParticles + 1));
        data.duration = in_.ReadJFloat();
        data.loopCount = in_.ReadJInt32();
        data.spawnShape = ExtendParticleData::SpawnShape{in_.ReadInt8()};
        data.edgeOnly = in_.ReadBool();
        data.autoRemoveOnFinish = in_.ReadBool();
        data.separateSizeXY = in_.ReadBool();
        // Read into a local first, since the order in which function arguments are evaluated is
        // unspecified.
        const int source = in_.ReadJInt16();
        data.blendFunc = engine::BlendFunc::fromRaw(source, in_.ReadJInt16());
        data.continuousEmission = in_.ReadBool();
    }

    EventData readEvent() {
        return {ParticleEventType{in_.ReadJInt32()},
                in_.ReadJFloat(),
                in_.ReadStringUTF8(),
                in_.ReadJInt32(),
                in_.ReadJFloat(),
                in_.ReadStringUTF8()};
    }

    TimeLine readTimeLine() {
        TimeLine line{.value1 = in_.ReadJFloat(), .value2 = in_.ReadJFloat()};
        line.points = readLongList([this] { return TimeLine::Point{in_.ReadJFloat(), in_.ReadJFloat()}; });
        return line;
    }

    ParticleCustomCreateZoneData readZone() {
        // The points are little-endian, unlike the numbers around them.
        return {in_.ReadStringUTF8(), {in_.ReadJInt16(), in_.ReadJInt16()}, readLongList([this] {
                    return static_cast<std::uint32_t>(in_.ReadInt32());
                })};
    }

    ParticleClipTextureData readClipTexture() {
        return {in_.ReadStringUTF8(), in_.ReadStringUTF8(), in_.ReadJInt32(), in_.ReadJInt32()};
    }

    ParticleDynamicTextrueData readFlipBook() {
        using FlipBook = ParticleDynamicTextrueData;
        FlipBook book{.name = in_.ReadStringUTF8(), .clipTextureName = in_.ReadStringUTF8()};
        book.playMode = FlipBook::PlayMode{in_.ReadInt8()};
        book.randomStart = in_.ReadBool();
        book.frames = readLongList([this] { return FlipBook::Frame{in_.ReadJInt16(), in_.ReadJInt16()}; });
        return book;
    }

    PathData readPath() {
        const auto vector = [this] { return engine::Vec3{in_.ReadJFloat(), in_.ReadJFloat(), in_.ReadJFloat()}; };
        // The start offset takes six floats: x, y and z of the value, then of the range.
        PathData path{.name = in_.ReadStringUTF8(), .startOffset = {vector(), vector()}};
        path.loop = in_.ReadBool();
        path.repeatCount = in_.ReadJInt32();
        path.easeType = EaseType{in_.ReadInt8()};
        if (has(Version::PathRedraw)) path.redraw = in_.ReadBool();
        path.points = readLongList([this] { return PathPointData::read(in_); });
        return path;
    }

    InputStream& in_;
    ParticleFile file_;
};

}  // namespace

ParticleFile ParticleFile::read(InputStream& stream) {
    return Reader(stream).read();
}

// A table only takes keys it does not have yet, so a second file with a group `fx` leaves the
// first `fx` in place. Entries move over without being copied, and pointers to records already
// held stay valid. The version becomes that of the file merged last, and is set first because the
// test for the header text uses it: a file too old to have that text leaves the present one alone.
void ParticleFile::merge(ParticleFile other) {
    version = other.version;
    if (version >= Version::OptionFlags) headerText = std::move(other.headerText);
    particleData.merge(other.particleData);
    groups.merge(other.groups);
    createZones.merge(other.createZones);
    clipTextures.merge(other.clipTextures);
    dynamicTextures.merge(other.dynamicTextures);
    paths.merge(other.paths);
    packedData.merge(other.packedData);
}

}  // namespace cc
