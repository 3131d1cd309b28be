#include "pack/particles/ParticleCompiler.h"

#include <algorithm>

#include "component/particles/data/ParticleFile.h"
#include "pack/art/AtlasPage.h"
#include "pack/core/RecordWriter.h"
#include "pack/particles/EmitterSource.h"
#include "pack/particles/PathWriter.h"

namespace pack {
namespace {

using cc::ExtendParticleData;
using PlayMode = cc::ParticleDynamicTextrueData::PlayMode;

constexpr auto kParticleFile = "ParticleEx/particle.bin";
constexpr auto kPresetFile = "Scene/flyer.bin";
constexpr auto kAtlasName = "particles";
constexpr auto kAtlasFile = "ParticleEx/particles.dxt";
constexpr auto kOnlyLayer = "main";
constexpr int kDefaultTicksPerPage = 4;
/// Zone points are stored unsigned, from this origin.
constexpr int kZoneOrigin = 2048;

/// A section of the file that is counted as it fills.
struct Section {
    RecordWriter records;
    std::size_t count = 0;

    RecordWriter& add() {
        ++count;
        return records;
    }
};

/// Emitters add to every section of the file, so the sections are filled side by side and joined at the end.
/// Whatever an emitter brings along (frames, zone, path) is stored under its name path.
class ParticleWriter {
public:
    explicit ParticleWriter(Build& build) : build_(build) {}

    void addGroup(const std::string& name, const Value& group) {
        where_ = group.where();
        RecordWriter& out = groups_.add().at(where_).string(name).string("");
        writePlace(out, name, group, 0);

        if (!group.has("layers")) {
            out.int32(1).string(kOnlyLayer).string("");
            writePlace(out, "", Value(), 0);
            return writeEmitters(out, cc::joinNamePath(name, kOnlyLayer), group["emitters"], EmitterPlace::TopLevel);
        }
        out.int32(std::ssize(group["layers"].entries()));
        int z = 0;
        for (const auto& [layerName, layer] : group["layers"].entries()) {
            const std::string namePath = cc::joinNamePath(name, layerName.text());
            writePlace(out.string(layerName.text()).string(""), namePath, layer, z++);
            writeEmitters(out, namePath, layer["emitters"], EmitterPlace::TopLevel);
        }
    }

    void finish() {
        RecordWriter out(where_);
        out.int16(cc::ParticleFileVersion::PackedTextures).string("Thistledown");
        writeAtlas(out);
        for (Section* section : {&groups_, &descriptions_}) out.int32(section->count).raw(section->records.bytes());
        for (Section* section : {&zones_, &clips_, &flipBooks_, &paths_}) {
            out.count(section->count).raw(section->records.bytes());
        }
        build_.output.add(kParticleFile, out.bytes());
    }

private:
    void writePlace(RecordWriter& out, const std::string& namePath, const Value& node, int z) {
        const Point at = node["at"].point({0, 0});
        out.decimal(at.x).decimal(at.y).int32(node["z"].integer(z));
        // An emitter's path is part of its description instead, where it is run again on every reset.
        out.string(namePath.empty() ? "" : addPath(namePath, node["path"]));
    }

    std::string addPath(const std::string& namePath, const Value& path) {
        if (!path) return "";
        writeMotionPath(paths_.add(), namePath, path, build_.names);
        return namePath;
    }

    void writeEmitters(RecordWriter& out, const std::string& parentPath, const Value& emitters, EmitterPlace place) {
        if (place == EmitterPlace::TopLevel && emitters.entries().empty()) emitters.fail("a layer needs \"emitters\"");
        out.int32(std::ssize(emitters.entries()));
        int z = 0;
        for (const auto& [name, emitter] : emitters.entries()) {
            const std::string namePath = cc::joinNamePath(parentPath, name.text());
            writePlace(out.string(name.text()), "", emitter, z++);
            writeEmitters(out, namePath, emitter["nested"], EmitterPlace::Nested);

            ExtendParticleData data = readEmitter(emitter, place, build_.names);
            data.name = name.text();
            data.namePath = namePath;
            data.motionPathName = addPath(namePath, emitter["path"]);
            addPictures(data, emitter);
            if (const Value zone = emitter["zone"]) addZone(data, zone);
            writeDescription(descriptions_.add().at(emitter.where()), data);
        }
    }

    void addPictures(ExtendParticleData& data, const Value& emitter) {
        const Value pictures = emitter["picture"];
        if (!pictures) emitter.fail("an emitter needs a \"picture\"");
        data.packedTextureName = kAtlasName;
        data.textureName = data.namePath;
        auto& frames = frameLists_[data.namePath];
        for (const Value& picture : pictures.items()) frames.push_back(&build_.gallery.get(picture));
        if (!pictures.isList()) return;

        const Value play = emitter["play"];
        const auto mode =
            !play ? PlayMode::Still : play.choice<PlayMode>({{"loop", PlayMode::Loop}, {"once", PlayMode::Once}});
        const int ticks = emitter["ticks"].integer(kDefaultTicksPerPage);
        data.dynamicTextureName = data.namePath;
        clips_.add().string(data.namePath).string(data.namePath).int32(std::ssize(frames)).int32(1);
        RecordWriter& book = flipBooks_.add().string(data.namePath).string(data.namePath);
        book.int8(static_cast<int>(mode)).boolean(emitter["random_start"].flag(!play)).int32(std::ssize(frames));
        for (int cell = 0; cell < std::ssize(frames); ++cell) book.int16(cell).int16(ticks);
    }

    void addZone(ExtendParticleData& data, const Value& zone) {
        data.createZoneName = data.namePath;
        RecordWriter& out = zones_.add().string(data.namePath).int16(kZoneOrigin).int16(kZoneOrigin);
        out.int32(std::ssize(zone.items()));
        for (const Value& item : zone.items()) {
            const Point point = item.point();
            if (std::max(std::abs(point.x), std::abs(point.y)) > kZoneOrigin) item.fail("too far from the emitter");
            out.littleInt32(int(kZoneOrigin + point.x) << 16 | int(kZoneOrigin - point.y));
        }
    }

    static void writeDescription(RecordWriter& out, const ExtendParticleData& data) {
        for (const auto& name : {data.name, data.namePath, data.motionPathName, data.textureName,
                                 data.packedTextureName, data.deathGroupName, data.createZoneName}) {
            out.string(name);
        }
        out.boolean(data.rotationIsDir).boolean(data.loopForever);
        out.int8(static_cast<int>(data.emitterType)).int8(static_cast<int>(data.positionType));
        out.int32(data.totalParticles).decimal(data.duration).int32(data.loopCount);
        out.int8(static_cast<int>(data.spawnShape)).boolean(data.edgeOnly);
        out.boolean(data.autoRemoveOnFinish).boolean(data.separateSizeXY);
        out.int16(static_cast<int>(data.blendFunc.source)).int16(static_cast<int>(data.blendFunc.destination));
        out.boolean(data.continuousEmission).int8(static_cast<int>(data.colorMode));
        for (bool flag : {data.sharedStartColor, data.sharedStartSize, data.keepStartSize, data.evenAngleSpread,
                          data.inheritParentAngle, data.inheritParentSpeed, data.inheritParentColor}) {
            out.boolean(flag);
        }
        out.string(data.dynamicTextureName);
        writeEvents(out, data.emitterEvents);
        writeEvents(out, data.particleEvents);
        writeTimeLines(out, data);
    }

    static void writeEvents(RecordWriter& out, const std::vector<cc::EventData>& events) {
        out.int32(std::ssize(events));
        for (const cc::EventData& event : events) {
            out.int32(static_cast<int>(event.type)).decimal(event.percent).string(event.text);
            out.int32(event.intValue).decimal(event.floatValue).string(event.text2);
        }
    }

    static void writeTimeLines(RecordWriter& out, const ExtendParticleData& data) {
        out.count(std::ranges::count_if(data.timeLines, &cc::TimeLine::exists));
        for (int type = 0; type < cc::kTimeLineTypeCount; ++type) {
            const cc::TimeLine& line = data.timeLines[type];
            if (!line.exists()) continue;
            out.int16(type).decimal(line.value1).decimal(line.value2).int32(std::ssize(line.points));
            for (const auto& point : line.points) out.decimal(point.percent).decimal(point.value);
        }
    }

    void writeAtlas(RecordWriter& out) {
        out.int32(frameLists_.empty() ? 0 : 1);
        if (frameLists_.empty()) return;

        std::vector<const Picture*> pictures;
        for (const auto& [name, frames] : frameLists_) pictures.insert(pictures.end(), frames.begin(), frames.end());
        const AtlasPage page(pictures, where_);
        page.addTo(build_.output, kAtlasFile);

        out.string(kAtlasName).string(kAtlasFile).int32(std::ssize(frameLists_));
        for (const auto& [name, frames] : frameLists_) {
            out.string(name).int32(std::ssize(frames));
            for (const Picture* frame : frames) {
                const AtlasPage::Region& region = page.region(frame->name);
                out.int16(region.x).int16(region.y).int16(region.width).int16(region.height);
            }
        }
    }

    Build& build_;
    Location where_;
    std::map<std::string, std::vector<const Picture*>> frameLists_;
    Section groups_, descriptions_, zones_, clips_, flipBooks_, paths_;
};

}  // namespace

void ParticleCompiler::declare(Build& build) {
    for (const Document& document : build.sources.loadFolder("particles")) {
        for (const Value::Entry& group : document.root.entries()) {
            build.names.declare(NameKind::ParticleGroup, group.key.text(), group.key.where());
            groups_.push_back(group);
        }
    }
}

void ParticleCompiler::compile(Build& build) {
    if (groups_.empty()) return;
    ParticleWriter writer(build);
    for (const auto& [name, group] : groups_) writer.addGroup(name.text(), group);
    writer.finish();

    // Start-up reads the preset file, though no effect of ours uses one: its two tables are empty.
    build.output.add(kPresetFile, RecordWriter().count(0).count(0).bytes());
}

}  // namespace pack
