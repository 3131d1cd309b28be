#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "component/SingletonT.h"
#include "engine/io/PropertyList.h"

namespace cc {

/// The store for the engine's plain particle systems: the editor's preset lists, and description files read once.
class ParticleDataManager : public SingletonT<ParticleDataManager> {
public:
    struct ParticleUnit {
        static constexpr int kValueCount = 17;

        std::string name;
        std::vector<std::int16_t> values;
    };
    using Lists = std::vector<std::vector<ParticleUnit>>;

    /// Reads "Scene/flyer.bin".
    void initWithFile(const std::string& path);
    const Lists& getLists() const { return lists_; }

    /// Empty if the file could not be read when it was first asked for.
    const engine::PropertyList& getParticleValueMapBy(const std::string& path);

private:
    Lists lists_;
    std::map<std::string, engine::PropertyList> valueMaps_;
};

}  // namespace cc
