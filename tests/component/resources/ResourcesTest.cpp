/*
 * Checks how content reaches the program: protected files, sheets and fonts, preloading, and the
 * fit to the screen. Several tests compile a small source first and then read the output through
 * the engine, as a running program would. The managers are shared single instances, so a test has
 * to load its own configuration before it asks them for anything. Loading is spread over ticks,
 * and the tests count these to see what is done when.
 */
#include "component/editorData/EditorDataManager.h"
#include "component/resources/FileEncryptManager.h"
#include "component/resources/LoadResourceProcessor.h"
#include "component/resources/StartupConfig.h"
#include "engine/io/FileSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Viewport.h"
#include "engine/text/Label.h"
#include "support/component/Content.h"
#include "support/engine/EngineTest.h"

namespace {

using testing::ElementsAre;
using Resources = support::EngineTest;

// Looks into the cache without loading, which the check for a picture that is not there yet relies
// on.
bool isLoaded(const std::string& picture) {
    return engine::TextureCache::instance().getTextureForKey(picture);
}

TEST_F(Resources, AProtectedFileIsRebuiltFromItsParts) {
    const support::TempDir folder;
    auto& files = engine::FileSystem::instance();
    files.setContentRoot(folder.path());
    // Mask 0x20, three bytes of head, and the parts "h" and "t" under the mask 0x01.
    folder.write("note.meta", support::fromHex("7F 20  03  00 01 00 01 69  00 01 00 01 75"));
    // Only the three bytes of head are used: HEL under the mask 0x20 becomes hel and the XX is
    // passed over. The bytes of "t" follow as they are and make it hello.
    folder.write("h", "HELXX");
    folder.write("t", "lo");
    EXPECT_EQ(files.read("note"), std::nullopt);

    cc::FileEncryptManager::active();
    EXPECT_EQ(files.read("note"), "hello");
    EXPECT_EQ(files.read("t"), "lo");

    // Two bytes cannot fill a head of three, so the whole read fails and is reported, rather than
    // giving a shorter text.
    folder.write("h", "HE");
    EXPECT_EQ(files.read("note"), std::nullopt);
    EXPECT_EQ(problems().size(), 1u);
}

TEST_F(Resources, TheCompilerProtectsWhatThePackageNames) {
    const std::string longText(300, 'a');
    const support::Content content({{"tables/t.yaml", "{id: 0, columns: {word: text}, rows: [" + longText + "]}"},
                                    {"package.yaml", "protect: [gamedata.bin]"}});
    // The plain file must be gone from the output, yet once protection is active it is read under
    // its old name.
    EXPECT_FALSE(content.out().has("gamedata.bin"));
    cc::FileEncryptManager::active();
    cc::EditorDataManager::instance().initGameDataWithFile("gamedata.bin");
    EXPECT_EQ(cc::EditorDataManager::instance().getString(0, 0, 0), longText);
}

TEST_F(Resources, TheEngineReadsCompiledSheetsAndFonts) {
    const support::Content content({{"art/a.svg", R"(<svg><svg id="img/1.png" sheet="imgs" size="30 20"/>
        <svg each="c in 0..9" font="fonts/f.fnt" char="$c" size="10 14" advance="10"/></svg>)"}});
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("plist/imgs.plist");
    EXPECT_NE(engine::SpriteFrameCache::instance().getSpriteFrameByName("img/1.png"), nullptr);
    // Three digits that advance by 10 each make a width of 30.
    EXPECT_EQ(engine::Label::createWithBitmapFont("407", "fonts/f.fnt")->getContentSize(), (engine::Size{30, 14}));
    EXPECT_THAT(problems(), testing::IsEmpty());
}

TEST_F(Resources, PreloadingTakesOneResourceATick) {
    const support::Content content({{"art/a.svg", support::plainPictures("a.png b.jpg")},
                                    {"package.yaml", "preload: {jpg: [b.jpg], png: [a.png]}"}});
    ResourceManager::instance().loadResourceConfig("resourceConfig.json");
    std::vector<float> progress;
    int completions = 0;
    LoadResourceProcessor loading([&] { ++completions; }, [&](float percent) { progress.push_back(percent); });
    loading.start();
    tick();
    // The png comes first although the package lists the jpg before it.
    EXPECT_TRUE(isLoaded("a.png") && !isLoaded("b.jpg"));
    // Starting again while loading goes on neither begins anew nor completes twice.
    loading.start();
    tick();
    EXPECT_TRUE(isLoaded("b.jpg"));
    EXPECT_EQ(completions, 1);
    tick();
    // Progress is the share done before each resource, 0 of 2 and 1 of 2; the end is told by the
    // completion alone, not by a 100.
    EXPECT_THAT(progress, ElementsAre(0, 50));
    EXPECT_EQ(completions, 1);
}

TEST_F(Resources, AListWithoutNamesCompletesAtOnce) {
    const support::TempDir folder;
    // An empty text, a list in place of an object, and an object with a number for a name, a text
    // for a list and an unknown kind: none yields a resource, so completion comes within start(),
    // without a tick.
    for (const auto* text : {"", "[1]", R"({"png": [7], "jpg": "a.jpg", "other": ["a.png"]})"}) {
        ResourceManager::instance().loadResourceConfig(folder.write("list.json", text));
        bool completed = false;
        LoadResourceProcessor([&] { completed = true; }, {}).start();
        EXPECT_TRUE(completed) << text;
    }
}

TEST_F(Resources, ALoaderPassesOverFailuresAndStopsWhenItsOwnerGoes) {
    auto loader = std::make_unique<FrameLoader>();
    for (const auto* name : {"no.png", "nor.png", "never.png"}) loader->add(name, kFrameLoaderType::Png);
    int reports = 0;
    loader->onProgress = [&](float) {
        // This destroys the loader from within its own callback, so the loader must not touch
        // itself afterwards. Missing pictures count as progress too, and the third is never
        // reported.
        if (++reports == 2) loader.reset();
    };
    loader->load();
    tick(5);
    EXPECT_EQ(reports, 2);
}

TEST_F(Resources, TheFrameChoosesTheScreenShape) {
    const std::pair<engine::Size, ResolutonType> cases[] = {
        {{1080, 2340}, ResolutonType::Phone18By9}, {{720, 1280}, ResolutonType::Phone16By9},
        {{480, 768}, ResolutonType::Phone16By10},  {{1536, 2048}, ResolutonType::Tablet4By3},
        {{1200, 1400}, ResolutonType::Tablet4By3},  // too square: as it was
    };
    auto& config = StartupConfig::instance();
    // The shape follows from height / width: 2340 / 1080 is about 2.17, 1280 / 720 about 1.78, 768
    // / 480 is 1.6 and 2048 / 1536 about 1.33. The order matters for the last frame, which at 1.17
    // fits none and keeps the type of the one before.
    for (const auto& [frame, type] : cases) {
        engine::Viewport::instance().setFrameSize(frame);
        config.init();
        EXPECT_EQ(config.getResolutionType(), type) << frame.height;
    }
    engine::Viewport::instance().setFrameSize({480, 640});
    // The rectangle is halved and moved 60 to the right: x is 100 / 2 + 60 = 110, y is 200 / 2 =
    // 100.
    EXPECT_EQ(config.convertToAdaptiveRect({100, 200, 40, 20}), (engine::Rect{110, 100, 20, 10}));
}

}  // namespace
