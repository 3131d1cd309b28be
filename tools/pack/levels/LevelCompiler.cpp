/*
 * Reads each level document, takes its number from the file name, refuses a number already used,
 * and adds one catalogue of all levels to the output. With no levels it adds nothing.
 */
#include "pack/levels/LevelCompiler.h"

#include <algorithm>

#include "board/levels/LevelFile.h"
#include "board/levels/LevelMapManager.h"
#include "pack/levels/LevelSource.h"

namespace pack {
namespace {

constexpr std::size_t kNameLength = 3;

int idOf(const Document& file, const Location& where) {
    // The digits are checked before `stoi`, which throws on a name such as "abc". "007" gives 7,
    // while "7" and "000" are refused.
    const bool isNumber =
        file.name.size() == kNameLength && file.name.find_first_not_of("0123456789") == std::string::npos;
    if (!isNumber || std::stoi(file.name) == 0) where.fail("a level's file is named for its number, from 001.yaml");
    return std::stoi(file.name);
}

}  // namespace

void LevelCompiler::compile(Build& build) {
    std::vector<LevelMapMeta> levels;
    for (const Document& file : build.sources.loadFolder("levels")) {
        const Location top = build.sources.locate(file.path);
        const int id = idOf(file, top);
        if (std::ranges::count(levels, id, &LevelMapMeta::levelId) > 0)
            top.fail("another file has this level's number");
        levels.emplace_back(id, readLevel(file.root));
    }
    if (!levels.empty()) build.output.add(LevelMapManager::kLevelFile, LevelFile::write(levels));
}

}  // namespace pack
