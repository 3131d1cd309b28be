/*
 * Damages files in a private copy of the game's content, then runs the game on it in a child
 * process. A case passes when the child ends with status 0 and its log has named each damaged
 * file. A short test covers a few chosen files, while the disabled ones go through every content
 * file singly and through whole kinds at once. Each case puts its files back before the next one
 * starts.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "common/LevelCatalogue.h"
#include "component/animation/AniPlayer.h"
#include "component/ui/UIManager.h"
#include "drive/Monkey.h"
#include "engine/audio/Audio.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "soak/Soak.h"
#include "support/files/Paths.h"

namespace {

namespace fs = std::filesystem;

using Files = std::vector<std::string>;
using Use = std::function<void(drive::Driver&)>;

enum class Damage { Removed, Emptied, Halved };
constexpr Damage kDamages[] = {Damage::Removed, Damage::Emptied, Damage::Halved};
// Indexed by the value of `Damage`, so both have to keep the same order.
constexpr const char* kDamageNames[] = {"removed", "emptied", "halved"};

/// Only a hang takes so long.
constexpr unsigned kSecondsAllowed = 500;
constexpr int kTicksPerScreen = 400;

/// In the order of their names, and without the compiler's own notes.
Files contentFiles(std::string_view prefix = "", std::string_view suffix = "") {
    const fs::path root = support::buildPath("content");
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Paths are kept relative to the content root, since the same text serves to find the file
        // in the copy, to pick its use and to search the log.
        const std::string path = entry.path().lexically_relative(root);
        if (entry.is_regular_file() && !path.starts_with('.') && path.starts_with(prefix) && path.ends_with(suffix))
            files.push_back(path);
    }
    // A directory is walked in no fixed order. Sorting makes an index mean the same file in each
    // run, which the shares of `EachFile` rely on.
    std::ranges::sort(files);
    return files;
}

/// The title, the map, and every so manyth level.
void tour(drive::Driver& game, int levelStep) {
    game.untilStarted();
    drive::playLikeAMonkey(game, kTicksPerScreen);
    game.goToMap();
    drive::playLikeAMonkey(game, kTicksPerScreen);
    // Stops at the first level that is not playable. A step of 45 asks for levels 1, 46, 91 and so
    // on.
    for (int level = 1; LevelCatalogue::instance().isPlayable(level); level += levelStep) {
        game.play(level);
        drive::playLikeAMonkey(game, kTicksPerScreen);
    }
}

void shortTour(drive::Driver& game) {
    tour(game, 45);
}

void longTour(drive::Driver& game) {
    constexpr const char* kMapDialogs[] = {"shop",   "life_shop", "30life",    "free_gem",  "bank",       "first_gift",
                                           "bag",    "treat",     "open_gift", "sign_in",   "rate_us",    "infor",
                                           "avatar", "setting",   "dialog",    "openscene", "basic_th_1", "loading_3"};
    tour(game, 3);
    for (const char* dialog : kMapDialogs) {
        // Going back to the map before each dialog keeps one dialog from being tried on top of
        // what the last one left behind.
        game.goToMap();
        cc::popUp(dialog);
        drive::playLikeAMonkey(game, kTicksPerScreen / 2);
    }
}

/// The quickest way to have the game read a file and use it.
Use useOf(const fs::path& file) {
    // The type decides how much of the game has to run. Each closure below copies the path,
    // because the argument may be a temporary made from a string, and the closure outlives the
    // call.
    const fs::path type = file.extension();
    if (type == ".mp3") {
        return [file](drive::Driver&) {
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            // Without a mixer the sound might never be read, so the case fails rather than pass
            // for nothing.
            if (!engine::Audio::instance().openDevice()) throw drive::Failure("there is no mixer");
            engine::Audio::instance().play(file);
        };
    }
    if (type == ".png" || type == ".jpg" || type == ".dxt") {
        return [file](drive::Driver&) {
            engine::TextureCache::instance().addImage(file);
            engine::Image::decode(engine::FileSystem::instance().read(file.string()).value_or(""));
        };
    }
    // Only a .json directly in EFFECT counts as an animation. One in a deeper folder, or anywhere
    // else, falls through to the short tour.
    if (type == ".sp" || (type == ".json" && file.parent_path() == "EFFECT")) {
        return [file](drive::Driver& game) {
            game.wait(1);
            // The player may be refused for a damaged file, and then nothing is added to the
            // scene.
            if (auto* player = cc::AniPlayer::create(file.stem(), {}))
                engine::Director::instance().getRunningScene()->addChild(player);
            game.wait(2);
        };
    }
    return shortTour;
}

class DamagedContent : public testing::Test {
protected:
    DamagedContent() { fs::copy(support::buildPath("content"), content_.path(), fs::copy_options::recursive); }

    /// The game runs in a process of its own, so that one crash does not hide the next.
    void expectNamedAndSurvived(const Files& files, Damage damage, const Use& use) const {
        // A prefix or suffix that matches no file would otherwise make a case that damages nothing
        // and passes.
        ASSERT_FALSE(files.empty());
        for (const std::string& file : files) inflict(damage, content_.path(file));
        const support::TempDir home;
        const int status = soak::statusOf(soak::forkTo([&] { run(home, files, use); }));
        EXPECT_EQ(status, 0) << files.front() << (files.size() > 1 ? " and its like, " : ", ")
                             << kDamageNames[static_cast<int>(damage)];
        // The copy is shared by all cases of one test, so the files are made whole again here.
        // This also brings back removed ones.
        for (const std::string& file : files)
            fs::copy_file(support::buildPath("content/" + file), content_.path(file),
                          fs::copy_options::overwrite_existing);
    }

private:
    // Halving rounds down: 1001 bytes become 500, and a single byte leaves an empty file.
    static void inflict(Damage damage, const fs::path& file) {
        if (damage == Damage::Removed) {
            fs::remove(file);
        } else {
            fs::resize_file(file, damage == Damage::Halved ? fs::file_size(file) / 2 : 0);
        }
    }

    // Runs in the child. The alarm's signal ends a process by default, so a hang becomes a status
    // other than 0 instead of stopping the whole suite.
    void run(const support::TempDir& home, const Files& damaged, const Use& use) const {
        ::alarm(kSecondsAllowed);
        // Set up before the game starts, as a damaged file may be reported during start-up.
        const soak::Problems problems;
        auto options = soak::optionsFor(home);
        options.game.content = content_.path();
        options.values = {{"UserDefault_TopLevelId", "45"}, {"UserDefault_PrimaryCurrency", "300"}};
        // Optional, so that the game outlives the `try` when it starts, and the log is still
        // checked when it refuses to.
        std::optional<drive::Driver> game;
        try {
            game.emplace(options);
        } catch (const drive::Failure&) {
            // Refusing to start is an answer too, if the log says why.
        }
        if (game) use(*game);

        for (const std::string& file : damaged) {
            // A miss is thrown rather than expected, because a failed expectation would be
            // recorded in the child's copy of the test state, not in the parent's.
            if (!testing::Value(problems.lines(), testing::Contains(testing::HasSubstr(file))))
                throw drive::Failure("no log line names " + file);
        }
    }

    support::TempDir content_;
};

TEST_F(DamagedContent, IsNamedInTheLogAndSurvived) {
    // Half of any of the first three reads well, and the next two look optional.
    const std::pair<const char*, Damage> cases[] = {
        {"sounds/tap.mp3", Damage::Halved},       {"background/brook.dxt", Damage::Halved},
        {"EFFECT/atlas.map", Damage::Halved},     {"ANIMATION/bank.sp", Damage::Removed},
        {"plist/imgs.plist", Damage::Removed},    {"UI/uiform.bin", Damage::Halved},
        {"resourceConfig.json", Damage::Removed},
    };
    for (const auto& [file, damage] : cases) expectNamedAndSurvived({file}, damage, useOf(file));
}

/// Each takes every so manyth file.
constexpr int kShares = 6;
class EachFile : public DamagedContent, public testing::WithParamInterface<int> {};

TEST_P(EachFile, DISABLED_IsNamedInTheLogAndSurvived) {
    const Files files = contentFiles();
    int cases = 0;
    // Share 2 takes files 2, 8, 14 and so on. The six shares overlap nowhere and together take
    // every file, each with all three damages.
    for (std::size_t index = GetParam(); index < files.size(); index += kShares) {
        for (const Damage damage : kDamages) {
            expectNamedAndSurvived({files[index]}, damage, useOf(files[index]));
            ++cases;
        }
    }
    fmt::print("{} cases\n", cases);
}

// The disabled tests run only when gtest is told to run disabled tests too.
INSTANTIATE_TEST_SUITE_P(, EachFile, testing::Range(0, kShares));

/// What `useOf` only loads is also used by code all over the game, which must do without it.
struct Kind {
    // The folder is a prefix and the type a suffix of the relative path. An empty folder matches
    // everywhere, and "EFFECT/" takes in its subfolders too.
    const char* folder;
    const char* type;
    Damage damage;
};

constexpr Kind kKinds[] = {
    {"EFFECT/", ".json", Damage::Removed}, {"", ".sp", Damage::Removed},  {"", ".sp", Damage::Halved},
    {"", ".png", Damage::Removed},         {"", ".dxt", Damage::Removed}, {"", ".mp3", Damage::Removed},
    {"", ".fnt", Damage::Removed},         {"", ".tmx", Damage::Removed}, {"", ".plist", Damage::Removed},
};

class EveryFileOfAKind : public DamagedContent, public testing::WithParamInterface<std::size_t> {};

TEST_P(EveryFileOfAKind, DISABLED_IsNamedInTheLogAndSurvived) {
    const auto& [folder, type, damage] = kKinds[GetParam()];
    // All files of the kind are damaged at the same time, and the log has to name every one of
    // them.
    expectNamedAndSurvived(contentFiles(folder, type), damage, longTour);
}

INSTANTIATE_TEST_SUITE_P(, EveryFileOfAKind, testing::Range(std::size_t{0}, std::size(kKinds)));

}  // namespace
