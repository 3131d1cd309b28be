#include "engine/audio/null/NullAudio.h"

#include "engine/io/FileSystem.h"

namespace engine {

bool NullAudio::load(const std::string& path) {
    // A file that is not there as such may still be one that the reader puts together.
    auto& files = FileSystem::instance();
    return files.exists(path) || files.read(path).has_value();
}

void NullAudio::unload(const std::string& path) {
    std::erase_if(loops_, [&](const auto& loop) { return loop.second == path; });
}

bool NullAudio::start(AudioId id, const std::string& path, Playback playback, float) {
    if (playback == Playback::Loop) loops_.emplace(id, path);
    return true;
}

}  // namespace engine
