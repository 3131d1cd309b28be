#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "component/particles/data/ExtendParticleData.h"
#include "component/particles/data/PathData.h"

/// What "ParticleEx/particle.bin" holds. An effect is a group of layers of emitters; an emitter may have emitters
/// nested in it, of which each of its particles carries one.
namespace cc {

class InputStream;

/// The versions of the file, by what each added.
struct ParticleFileVersion {
    enum : int { Zones = 101, FlipBooksAndEvents, Paths, PathRedraw, OptionFlags, PackedTextures };
};

/// What groups, layers and emitters all have in the tree of an effect.
struct ParticleNodeEditorData {
    std::string name;
    std::string namePath;
    /// The motion path that the node runs, if any.
    std::string pathName;
    engine::Vec2 position;
    int z = 0;
};

struct ParticleEmitterEditorData : ParticleNodeEditorData {
    std::map<std::string, ParticleEmitterEditorData> children;
};

struct ParticleLayerEditorData : ParticleNodeEditorData {
    std::map<std::string, ParticleEmitterEditorData> emitters;
};

struct ParticleGroupEditorData : ParticleNodeEditorData {
    std::map<std::string, ParticleLayerEditorData> layers;
};

/// The pixels of a drawing at which particles may be born.
struct ParticleCustomCreateZoneData {
    std::string name;
    engine::Vec2 origin;
    /// x in the high half and y, downwards, in the low half.
    std::vector<std::uint32_t> points;

    engine::Vec2 offsetOf(std::uint32_t point) const {
        return {static_cast<float>(point >> 16) - origin.x, origin.y - static_cast<float>(point & 0xffff)};
    }
};

/// A picture cut into equal cells, numbered row by row; or, in a packed texture, a frame list.
struct ParticleClipTextureData {
    std::string name;
    std::string imageName;
    int columns = 0;
    int rows = 0;
};

/// A flip-book over the cells of a clip texture.
struct ParticleDynamicTextrueData {
    enum class PlayMode : int { Loop = 0, Once = 1, Still = 2 };
    struct Frame {
        int cell = 0;
        int ticks = 0;
    };

    std::string name;
    PlayMode playMode = PlayMode::Loop;
    bool randomStart = false;
    std::string clipTextureName;
    std::vector<Frame> frames;
};

/// An atlas: lists of rectangles in one picture, in pixels from its top left.
struct PackedInfo {
    std::string name;
    std::string imageName;
    std::map<std::string, std::vector<engine::Rect>> frames;
};

/// Of two records with one name, the first is kept.
struct ParticleFile {
    /// Of one emitter. A file that asks for more is damaged.
    static constexpr int kMostParticles = 10000;

    int version = 0;
    std::string headerText;
    /// By name path. Shared, since a running emitter keeps its description even if it is deleted here.
    std::map<std::string, std::shared_ptr<const ExtendParticleData>> particleData;
    std::map<std::string, ParticleGroupEditorData> groups;
    std::map<std::string, ParticleCustomCreateZoneData> createZones;
    std::map<std::string, ParticleClipTextureData> clipTextures;
    std::map<std::string, ParticleDynamicTextrueData> dynamicTextures;
    std::map<std::string, PathData> paths;
    std::map<std::string, PackedInfo> packedData;

    /// The stream says whether it went well.
    static ParticleFile read(InputStream& stream);
    /// Takes in the names that are new here.
    void merge(ParticleFile other);
};

/// Null if the table has no such name.
template <class Record>
const Record* findRecord(const std::map<std::string, Record>& table, const std::string& name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace cc
