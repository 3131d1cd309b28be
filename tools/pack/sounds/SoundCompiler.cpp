/*
 * Registers the output path of each sound, then adds a recipe that encodes it and writes the list
 * of sound names. declare must run first, since compile works from the entries it collected in
 * sounds_.
 */
#include "pack/sounds/SoundCompiler.h"

#include "pack/core/RecordWriter.h"
#include "pack/sounds/Mixdown.h"
#include "pack/sounds/Mp3.h"
#include "pack/sounds/ScoreReader.h"

namespace pack {
namespace {

constexpr std::string_view kListedFolder = "sounds/";

}  // namespace

void SoundCompiler::declare(Build& build) {
    for (const auto& file : build.sources.loadFolder("sounds")) {
        for (const auto& sound : file.root.entries()) {
            const auto& path = sound.key.text();
            if (!path.ends_with(".mp3"))
                sound.key.fail("expected a path such as \"sounds/pop.mp3\", found " + inQuotes(path));
            build.names.declare(path.starts_with(kListedFolder) ? NameKind::Sound : NameKind::Music, path,
                                sound.key.where());
            sounds_.push_back(sound);
        }
    }
}

void SoundCompiler::compile(Build& build) {
    for (const auto& [path, sound] : sounds_) {
        // The score is read at once, so mistakes in it are reported here; mixing and encoding wait
        // until the recipe is run.
        const auto record = [score = readScore(sound)] {
            return encodeMp3(mixDown(score), score.loop > 0 ? Ending::Loops : Ending::Stops);
        };
        build.output.addRecipe(path.text(), Hash().add(sound.serialised()), record, path.where());
    }

    const auto listed = build.names.all(NameKind::Sound);
    RecordWriter list;
    list.count(listed.size());
    // "sounds/pop.mp3" is listed as "pop.mp3"; declare gives this kind only to paths with that
    // prefix.
    for (const auto& path : listed) list.string(path.substr(kListedFolder.size()));
    build.output.add("Scene/music.bin", list.bytes());
}

}  // namespace pack
