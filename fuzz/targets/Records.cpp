/// Every kind of record file. The first byte of an input chooses the kind, and the rest is the file.

#include "common/tables/RunDataManager.h"
#include "component/actions/KivoActionCreater.h"
#include "component/actions/KivoActionDataManager.h"
#include "component/animation/AniPlayer.h"
#include "component/editorData/EditorDataManager.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "component/particles/ParticleDataManager.h"
#include "component/scene/SceneCommonDataManager.h"
#include "component/sound/SoundManager.h"
#include "component/teach/DefaultTeachTypes.h"
#include "component/teach/TeachDataManager.h"
#include "component/teach/TeachManager.h"
#include "component/ui/UIDefaultCreater.h"
#include "component/ui/UIManager.h"
#include "component/ui/labels/MultiLanguageManager.h"
#include "engine/io/Files.h"
#include "fuzz/Inputs.h"
#include "fuzz/Sandbox.h"
#include "fuzz/Targets.h"
#include "player/offers/TreatManager.h"
#include "support/files/Paths.h"

namespace fuzz {
namespace {

using namespace cc;
using namespace std::string_view_literals;

constexpr int kTicks = 8;
/// Ids and indices are tried from -1 up to this.
constexpr int kIds = 6;

// The loaders below and kKinds share these paths, so the file that run replaces is the one that a
// loader opens.
constexpr auto kTables = "gamedata.bin";
constexpr auto kVariables = "Scene/questvar.bin";
constexpr auto kPresets = "Scene/flyer.bin";
constexpr auto kSounds = "Scene/music.bin";
constexpr auto kClasses = "Scene/scene.config";
constexpr auto kParticles = "ParticleEx/particle.bin";
constexpr auto kActions = "gameaction.bin";
constexpr auto kForms = "UI/uiform.bin";
constexpr auto kControls = "UI/uicontrol.bin";
constexpr auto kTutorials = "teachData.bin";
constexpr auto kLanguages = "i18n/table.bin";
constexpr auto kTexts = "i18n/fr/data.bin";

/// The game ships in one language, so these two are written by hand: "en" and "fr", and one text.
constexpr auto kLanguagesSeed =
    "\0\0"
    "\0\2\0\2en\0\1\0\1a\0\2fr\0\1\0\1b"
    "\0\2\0\2en\0\2fr"
    "\0\0\0\0\0\0\0\1\0\2Hi\0\0\0\7\0\0\0\0\0\0\0\0"sv;
// The sv suffix keeps the zero bytes. Made from a plain literal, the view would end at the first
// of them and be empty.
constexpr auto kTextsSeed = "\0\0\0\0\0\0\0\1\0\0\0\7\0\5Salut\0\0\0\0\0\0\0\0"sv;

/// fuzz/samples, compiled. It has every feature in a few kilobytes, where the game's own files are large and slow.
std::string samplesFolder() {
    return support::buildPath("fuzz-samples/");
}

// Loads the whole set of samples, one of which may be the fuzzed file: run has put it into the
// sandbox by then, where it hides the sample of the same path. The user interface is started last,
// once its forms and controls are loaded, and in the sandbox's scene.
void loadSamples(const Sandbox& sandbox) {
    SceneCommonDataManager::instance().initWithFile(kClasses);
    ExtendParticleDataManager::instance().initWithFile(kParticles);
    KivoActionDataManager::instance().initWithFile(kActions);
    KivoActionCreater::instance().init();
    UIManager::instance().initUIDataWithFile(kForms);
    UIManager::instance().initUIControlDataWithFile(kControls);
    registerUIDefaultCreater();
    UIManager::instance().initUISystem(&sandbox.scene());
}

bool useTables(const Sandbox&) {
    // The file goes in first, as the two loads after it name no path of their own.
    EditorDataManager::instance().initGameDataWithFile(kTables);
    zun::RunDataManager::instance().initDatas();
    TreatManager::instance().loadEditorData();
    return !TreatManager::instance().stages().empty();
}

bool useVariables(const Sandbox&) {
    EditorDataManager& variables = EditorDataManager::instance();
    variables.initSystemVariatesAndQuestVarWithFile(kVariables);
    // Goes from -1 to 5, whatever the file defines, so indices outside its range are tried as
    // well.
    for (int index = -1; index < kIds; ++index) variables.changeSystemVariateValue(index, 1);
    variables.resetLocalLSystemVariates();
    return true;
}

bool usePresets(const Sandbox&) {
    ParticleDataManager::instance().initWithFile(kPresets);
    return true;
}

bool useSounds(const Sandbox&) {
    SoundManager::instance().initWithFile(kSounds);
    SoundManager::instance().preloadAllEditorSound();
    for (int id = -1; id < kIds; ++id) SoundManager::instance().playSound(id);
    return true;
}

// Serves the class table and the animation files alike. The files are not opened by path here:
// they are reached through the class table, by trying up to 49 pairs of class and action.
bool useAnimations(const Sandbox& sandbox) {
    SceneCommonDataManager::instance().initWithFile(kClasses);
    bool shown = false;
    for (int file = -1; file < kIds; ++file) {
        for (int action = -1; action < kIds; ++action) {
            // -1 % 2 is -1 in C++, so action -1 plays backward like the odd ones, while 0, 2 and 4
            // play forward.
            const auto direction = action % 2 == 0 ? AniPlayType::Forward : AniPlayType::Backward;
            AniPlayer* player = AniPlayer::create({.classId = file, .actionId = action, .playType = direction});
            // Null ends the actions of this class only. The outer loop goes on with the next.
            if (!sandbox.show(player)) break;
            player->getCollisionBox();
            shown = true;
        }
    }
    return shown;
}

bool useParticles(const Sandbox& sandbox) {
    ExtendParticleDataManager& particles = ExtendParticleDataManager::instance();
    particles.initWithFile(kParticles);
    // A group that gives no node is passed over, since show takes null. The result below counts
    // groups, not nodes.
    for (const auto& [name, group] : particles.file().groups) sandbox.show(particles.createParticleGroupByName(name));
    return !particles.file().groups.empty();
}

bool useActions(const Sandbox& sandbox) {
    loadSamples(sandbox);
    for (int id = -1; id < kIds; ++id) {
        // Each id gets a node of its own, which is in the scene before the action starts.
        engine::Node* node = engine::Node::create();
        sandbox.show(node);
        KivoActionDataManager::instance().runActionByNode(node, id);
    }
    // Taken means that there is an action 0, whether or not the others could be run.
    return KivoActionDataManager::instance().getGameActionBy(0) != nullptr;
}

bool useLayouts(const Sandbox& sandbox) {
    loadSamples(sandbox);
    // The file has to keep a form of this name, or the input counts as refused.
    return UIManager::instance().popUpFormByName("controls") != nullptr;
}

bool useTutorials(const Sandbox& sandbox) {
    loadSamples(sandbox);
    registerUIDefaultTeachType();
    TeachDataManager::instance().initWithFile(kTutorials);
    // Limits the work for one input: however many tutorials the file holds, no more than six are
    // run.
    const int count = std::min(TeachDataManager::instance().getTeachDataCount(), kIds);
    for (int tutorial = 0; tutorial < count; ++tutorial) {
        TeachManager::instance().runTeachByIndex(tutorial);
        // The tutorial gets eight ticks before the next step is asked for, so both its running and
        // the passage onward are covered.
        sandbox.tick(kTicks);
        TeachManager::instance().runNextTeachData();
    }
    return count > 0;
}

bool useLanguages(const Sandbox&) {
    MultiLanguageManager& languages = MultiLanguageManager::instance();
    languages.initWithFile(kLanguages);
    // The languages must be loaded before one can be chosen by its tag. kTexts lies in the folder
    // of this one.
    languages.changeLanguageByTag("fr");
    languages.getCurrentLanguageFontPath("a");
    // An untranslated text is taken to come back as its own key, so any other answer shows that a
    // translation was found.
    return languages.getString("Hi") != "Hi";
}

// One kind of record file, and how to exercise it. Kinds with the same use are read together, and
// run and seedOf go by that.
struct Kind {
    const char* path;
    /// Loads the file, with the others that it needs, and puts what is in it to work.
    bool (*use)(const Sandbox&);
    /// For a file that neither the samples nor the content have.
    std::string_view seed{};
};

// An input names its kind by position here, modulo the length, so a new order gives saved inputs
// another meaning. Even a 17th kind at the end does so for first bytes from 16 up: 16 now picks
// the first kind, and would then pick the new one.
constexpr Kind kKinds[] = {
    {kTables, useTables},
    {kVariables, useVariables},
    {kPresets, usePresets},
    {kSounds, useSounds},
    {kClasses, useAnimations},
    {"ANIMATION/blinker.sp", useAnimations},
    {"ANIMATION/flip_book.actor", useAnimations},
    {"vfs/clips/flip_book.bin", useAnimations},
    {"EFFECT/atlas.map", useAnimations},
    {kParticles, useParticles},
    {kActions, useActions},
    {kForms, useLayouts},
    {kControls, useLayouts},
    {kTutorials, useTutorials},
    {kLanguages, useLanguages, kLanguagesSeed},
    {kTexts, useLanguages, kTextsSeed},
};

// A handwritten seed comes first, then the game's own file for tables and sounds, and a sample for
// the rest. A sample that cannot be read gives an empty file.
std::string seedOf(const Kind& kind) {
    if (!kind.seed.empty()) return std::string(kind.seed);
    if (kind.use == useTables || kind.use == useSounds) return contentFile(kind.path);
    return engine::readFile(samplesFolder() + kind.path).value_or("");
}

Inputs seeds() {
    Inputs inputs;
    // The size before each push is the index of the kind, so every kind must push exactly one
    // input. The first seed starts with byte 0, and that of kParticles with 9.
    for (const Kind& kind : kKinds) inputs.push_back(static_cast<char>(inputs.size()) + seedOf(kind));
    return inputs;
}

bool run(std::string_view input) {
    if (input.empty()) return false;
    // Without the cast, bytes from 128 up could be negative and give a wrong index. A first byte
    // of 20 picks 20 % 16 = 4, which is kClasses.
    const Kind& kind = kKinds[static_cast<unsigned char>(input.front()) % std::size(kKinds)];

    const Sandbox sandbox(input, samplesFolder());
    for (const Kind& other : kKinds) {
        // Puts in the files that belong with this kind but are not among the samples. A kind with
        // a seed also matches itself, so the fuzzed file has to be written after this loop to
        // replace that seed.
        if (other.use == kind.use && !other.seed.empty()) sandbox.put(other.path, other.seed);
    }
    sandbox.put(kind.path, input.substr(1));
    const bool taken = kind.use(sandbox);
    // Runs for refused files too, as use may have added nodes before it gave up.
    sandbox.tick(kTicks);
    return taken;
}

}  // namespace

const Target kRecords{"records", seeds, run};

}  // namespace fuzz
