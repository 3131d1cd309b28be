/*
 * Loads the preset lists from a binary file, and parses plain particle description files on first
 * request and keeps the results; the two stores do not depend on each other.
 */
#include "component/particles/ParticleDataManager.h"

#include "component/editorData/InputStream.h"
#include "engine/io/FileSystem.h"

namespace cc {
namespace {

using Unit = ParticleDataManager::ParticleUnit;

/// The file opens with lists of triples that only the editor uses.
void skipEditorTable(InputStream& stream) {
    constexpr std::size_t kTripleBytes = 6;
    for (auto left = stream.ReadCount(); left > 0; --left) stream.ReadBytes(stream.ReadCount() * kTripleBytes);
}

Unit readUnit(InputStream& stream) {
    Unit unit;
    // The first value comes before the name in the file and the other 16 after it, so these reads
    // cannot be reordered.
    unit.values.push_back(stream.ReadJInt16());
    unit.name = stream.ReadStringUTF8();
    while (unit.values.size() < Unit::kValueCount) unit.values.push_back(stream.ReadJInt16());
    return unit;
}

}  // namespace

void ParticleDataManager::initWithFile(const std::string& path) {
    const bool sound = readRecordFile(path, [this](InputStream& stream) {
        skipEditorTable(stream);
        lists_ = stream.ReadList([&] { return stream.ReadList([&] { return readUnit(stream); }); });
    });
    if (!sound) lists_.clear();
}

const engine::PropertyList& ParticleDataManager::getParticleValueMapBy(const std::string& path) {
    // The empty entry goes in before the read, so a path that fails is remembered as empty and not
    // read again.
    const auto [entry, isNew] = valueMaps_.try_emplace(path);
    if (isNew) {
        const std::string text = engine::FileSystem::instance().read(path).value_or("");
        entry->second = engine::PropertyList::parse(text).value_or(engine::PropertyList{});
    }
    return entry->second;
}

}  // namespace cc
