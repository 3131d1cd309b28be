/*
 * Checks the actions built from data, both from YAML sources that are compiled and from raw bytes
 * written over the compiled file. DataActions loads a file, runs its entries by id on nodes, moves
 * the clock and compares the properties that result. The ActionSources tests only compile, and
 * look at the complaint that a faulty source gives. The limit on steps in one tick is tested on
 * both sides, since bytes written by hand never pass through the compiler.
 */
#include <fmt/format.h>

#include "component/SeededRandom.h"
#include "component/ShaderManager.h"
#include "component/actions/ArcMoveTo.h"
#include "component/actions/KivoActionCreater.h"
#include "component/actions/KivoActionDataManager.h"
#include "engine/io/FileSystem.h"
#include "engine/nodes/ColorLayer.h"
#include "support/component/Content.h"
#include "support/engine/PixelTest.h"

namespace cc {
namespace {

using engine::Node;
using engine::Vec2;

struct DataActions : support::PixelTest {
    void load(const std::string& yaml) {
        content.emplace(support::SourceFiles{{"actions/test.yaml", yaml}});
        manager.initWithFile("gameaction.bin");
        KivoActionCreater::instance().init();
    }

    void loadBytes(const std::string& bytes) {
        // The bytes need an output folder to go to, and load() also sets up the action creator, so
        // some content is built first if there is none.
        if (!content) load("unused: [hide]");
        content->out().write("gameaction.bin", bytes);
        manager.initWithFile("gameaction.bin");
    }

    KivoActionDataManager& manager = KivoActionDataManager::instance();
    std::optional<support::Content> content;
};

// The types 0 to 5, of which only 5 (move by) has kinds; then one entry with an initial state.
const std::string kSmallFile = support::fromHex(
    "0006  0000 0000  0000 0000  0000 0000  0000 0000  0000 0000  0001 6D 0002 0003 0004 "
    "0001  01 0000000A FFFFFFFB 00000096 00000064 0000 0000 005A 80FF0000  0001 "
    "0000 0000 0002  FFFF  0005 0003 00000032 00000064 00000000 0000");

TEST_F(DataActions, AnEntrySetsItsInitialStateAndRunsAFreshCopyEachTime) {
    loadBytes(kSmallFile);
    Node* node = add();

    manager.runActionByNode(node, 0, 7);
    EXPECT_EQ(node->getScaleXY(), Vec2(1.5, 1));
    EXPECT_EQ(node->getRotation(), 90);
    EXPECT_EQ(node->getDisplayedColor(), (engine::Rgba{255, 0, 0, 128}));
    // Each run adds the entry's offset of (10, -5), so two runs give (20, -10). The first copy is
    // stopped by its tag before any time passes, so the move by 100 counts once. Had both runs
    // shared one action, the stop would have ended the second too.
    manager.runActionByNode(node, 0);
    node->stopActionByTag(7);
    tickSeconds(0.5f);

    EXPECT_EQ(node->getPosition(), Vec2(10 + 10 + 100, -10));
    EXPECT_EQ(manager.getGameActionBy(1), nullptr);
    EXPECT_EQ(manager.getGameActionBy(GameActionID::Invalid), nullptr);
    EXPECT_THAT(problems(), testing::ElementsAre("InvalidValue Used"));
}

TEST_F(DataActions, AFileCutShortOrWithAnUnknownTypeLeavesTheTableEmpty) {
    // First comes a file with an unknown type, then every shorter beginning of the good file, from
    // no bytes at all to one byte less than the whole.
    std::vector<std::string> damaged{support::fromHex("0000 0001 00 0001 0000 0000 0000")};
    for (std::size_t size = 0; size < kSmallFile.size(); ++size) damaged.push_back(kSmallFile.substr(0, size));

    for (const std::string& bytes : damaged) {
        // The good file goes in first, so that entries left over from it would show up after the
        // damaged one.
        loadBytes(kSmallFile);
        loadBytes(bytes);
        ASSERT_FALSE(manager.setInitDataTo(add(), 0)) << bytes.size();
    }
    // Each damaged file is reported exactly once, and the good ones add nothing.
    EXPECT_EQ(problems().size(), damaged.size());
}

/// Every type up to `show`, with no values but the count of a repeat. Then one entry: `outer` rounds of `inner` rounds
/// of `show`, which takes no time, so that all of them would run in its first tick.
std::string nestedRepeatsOfShow(std::int32_t outer, std::int32_t inner) {
    // Types count from 0, so a table that reaches up to Show has one entry more than its number.
    std::string hex = fmt::format("{:04X} ", static_cast<int>(ActionType::Show) + 1);
    for (int type = 0; type <= static_cast<int>(ActionType::Show); ++type) {
        hex += type == static_cast<int>(ActionType::Repeat) ? "0000 0001 0001  " : "0000 0000  ";
    }
    const auto repeat = [](std::int32_t times) {
        // The cast makes -1 come out as FFFFFFFF; formatted as a signed number it would have a
        // minus sign and not be hex digits.
        return fmt::format("0003 0001 {:08X} 0001 ", static_cast<std::uint32_t>(times));
    };
    // Each repeat has one child, so the outer one wraps the inner one, which wraps the last step.
    // That step is the literal 0033, which has to agree with ActionType::Show in the header above.
    return support::fromHex(hex + "0001 00 0001 " + repeat(outer) + repeat(inner) + "0033 0000 0000");
}

TEST_F(DataActions, AFileWhoseStepsWouldFloodOneTickIsRefused) {
    struct Case {
        std::int32_t outer, inner;
        bool taken;
    };
    // A count of -1 is read as four billion.
    constexpr Case kCases[] = {{10, 10, true}, {1000, 1000, false}, {-1, 1, false}};
    // Nested counts multiply: 10 times 10 is 100 steps and is taken, 1000 times 1000 is a million
    // and is refused.
    for (const auto& [outer, inner, taken] : kCases) {
        loadBytes(nestedRepeatsOfShow(outer, inner));
        EXPECT_EQ(manager.getGameActionBy(0) != nullptr, taken) << outer << " times " << inner;
    }
    EXPECT_THAT(problems(), testing::Contains(testing::StartsWith("gameaction.bin: action 0 runs more than")));
}

// Every row runs for one second on a node that starts at (10, 10), and a probe packs two of its
// properties into a Vec2 so that one comparison fits all. Tweens of two seconds are thus caught
// halfway.
TEST_F(DataActions, EachTweenEndsWhereItsValuesSay) {
    using Probe = Vec2 (*)(const Node&);
    const Probe position = [](const Node& node) { return node.getPosition(); };
    const Probe scale = [](const Node& node) { return node.getScaleXY(); };
    const Probe skew = [](const Node& node) { return node.getSkew(); };
    const Probe turn = [](const Node& node) { return Vec2(node.getRotation3D().y, node.getRotation()); };
    const Probe tint = [](const Node& node) { return Vec2(node.getColor().r, node.getColor().b); };
    const Probe look = [](const Node& node) { return Vec2(node.getOpacity(), node.isVisible()); };
    const Probe depth = [](const Node& node) { return Vec2(node.getLocalZOrder(), node.getParent() != nullptr); };
    // Some results by hand: three moves by (1, 2) give (13, 16). The jump is halfway from x 10 to
    // x 30 and at its full height of 5, so (20, 15). The colour #640032 has red 100 and blue 50,
    // which become 80 and 55. Opacity is kept in one byte, so 300 ends as 300 - 256 = 44.
    const std::tuple<std::string, Probe, Vec2> cases[] = {
        {"move_to: [1, [3.5, 4]]", position, {3.5, 4}},
        {"move_by: [0.25, [1, 2]], repeat: 3", position, {13, 16}},
        {"move_by: [0.5, [1, 0]], repeat: forever", position, {12, 10}},
        {"jump_to: [2, [30, 10], 5, 1]", position, {20, 15}},
        {"jump_by: [1, [30, 10], 5, 2]", position, {40, 20}},
        {"bezier_to: [1, [0, 0], [0, 0], [7, 8]]", position, {7, 8}},
        {"bezier_by: [2, [0, 40], [100, 40], [100, 0]]", position, {60, 40}},
        {"spline_to: [2, [[0, 0], [5, 6], [9, 0]]]", position, {5, 6}},
        {"spline_by: [1, [[0, 0], [5, 6]]]", position, {15, 16}},
        {"cardinal_to: [1, 0.5, [[1, 2]]]", position, {1, 2}},
        {"cardinal_by: [2, 1, [[0, 0], [8, 0]]]", position, {14, 10}},
        // A quarter of the way, where a tension of 1 has come 1.25 of 8 from rest (0 would be 1.625).
        {"cardinal_by: [4, 1, [[0, 0], [8, 0]]]", position, {11.25, 10}},
        {"steps: [{scale_to: [0.5, [2, 3]]}, {scale_by: [0.5, 2]}]", scale, {4, 6}},
        {"steps: [{skew_to: [0.5, [2, 3]]}, {skew_by: [0.5, 2]}]", skew, {4, 5}},
        {"steps: [{rotate_to: [0.5, [0, 20, 30]]}, {rotate_by: [0.5, 400]}]", turn, {20, 430}},
        {"orbit: [1, 1, 0, 10, 50, 0, 0]", turn, {60, 0}},
        {"steps: [{tint_to: [0.5, '#640032']}, {tint_by: [0.5, -20, 0, 5]}]", tint, {80, 55}},
        {"steps: [{fade_out: 0.5}, {fade_in: 1}]", look, {128, 1}},
        {"together: [{fade_to: [1, 300]}, {blink: [4, 1]}]", look, {44, 0}},
        {"steps: [hide, {wait: 0.5}, show]", look, {255, 1}},
        {"steps: [{z: 9}, {run: last}]", depth, {9, 0}},
    };
    std::string source;
    // Entries get their ids in the order of the source, so row n is action n. "last" has to stay
    // behind them all, or the ids would shift.
    for (const auto& row : cases) source += "a" + std::to_string(&row - cases) + ": [{" + std::get<0>(row) + "}]\n";
    load(source + "last: [remove]");

    for (int id = 0; const auto& [step, probe, expected] : cases) {
        // The last row removes its node from the scene, and without this reference the probe would
        // read a node that is gone.
        const engine::RefPtr<Node> node = add();
        node->setPosition({10, 10});
        manager.runActionByNode(node, id++);
        tickSeconds(1);
        EXPECT_LT(engine::distance(probe(*node), expected), 0.01f) << step;
    }
}

TEST_F(DataActions, EasesKeepTheirNames) {
    load(R"(
each family in back bounce elastic expo sine:
  each way in in out in_out:
    $(family)_$way: [{move_by: [1, [1000, 0]], ease: $(family)_$way}]
)");
    // The ids follow the two nested loops of the source, so the families and ways here must be
    // listed in the same order.
    int id = 0;
    for (const std::string family : {"back", "bounce", "elastic", "expo", "sine"}) {
        for (const char* way : {"_in", "_out", "_in_out"}) {
            Node* node = add();
            manager.runActionByNode(node, id++);
            tickSeconds(0.3f);
            // 0.3 seconds of a one-second move of 1000 gives 1000 times the eased value at 0.3.
            EXPECT_NEAR(node->getPosition().x, 1000 * engine::applyEase(*engine::easeNamed(family + way), 0.3f), 0.1);
        }
    }
}

TEST_F(DataActions, UniformActionsDriveOnlyTheirOwnNodesShader) {
    load("glow: [{set_uniform: [u_tint, [1, 0.5, 0, 1]]}, {tween_uniform: [2, 0, 1, u_power]}]");
    content->out().write("glow.fsh",
                         "uniform vec4 u_tint; uniform float u_power;"
                         "void main() { gl_FragColor = vec4(u_tint.rgb * u_power, 1.0); }");
    ShaderManager& shaders = ShaderManager::instance();
    auto* layer = add<engine::ColorLayer>(engine::Rgba{}, engine::Size{100, 100});
    layer->setProgramState(shaders.getOrCreateWithGLProgram("glow.fsh"));
    const std::size_t reads = engine::FileSystem::instance().readCount();
    // Each caller gets a state of its own, so uniforms set for one node do not reach another. The
    // source is still read only once, as the unchanged read count shows.
    EXPECT_NE(shaders.getOrCreateWithGLProgram("glow.fsh"), layer->getProgramState());
    EXPECT_EQ(engine::FileSystem::instance().readCount(), reads);
    EXPECT_EQ(shaders.getOrCreateWithGLProgram("absent.fsh"), nullptr);

    manager.runActionByNode(layer, 0);
    // The same action on a node without this shader must leave the layer's uniforms alone.
    manager.runActionByNode(add(), 0);
    // About one second of the two-second tween has gone by, so u_power is near 0.5. The tint (1,
    // 0.5, 0) then comes out as 128, 64 and 0.
    tick(59);
    draw();

    EXPECT_THAT(pixelAt({50, 50}), support::IsColor({128, 64, 0, 255}));
}

// Side is seen along the direction of travel: a move along x bows up to its left, and a move along
// y bows towards greater x on its right. Halfway, a height of 40 gives 30.
TEST_F(DataActions, AnArcBowsToItsSideByThreeQuartersOfItsHeight) {
    Node* left = add();
    Node* right = add();
    left->runAction(ArcMoveTo::create(1, {100, 0}, ArcMoveTo::Side::Left, 40));
    right->runAction(ArcMoveTo::create(1, {0, 100}, ArcMoveTo::Side::Right, 40));

    tick(15);
    // A quarter of the time covers only 18.16 of the 100. The midpoint is the same for any
    // symmetric curve with this bow, so this value is what fixes its pace.
    EXPECT_NEAR(left->getPosition().x, 18.16, 0.02);
    tick(15);
    EXPECT_LT(engine::distance(left->getPosition(), {50, 30}), 0.01f);
    EXPECT_LT(engine::distance(right->getPosition(), {30, 50}), 0.01f);
}

TEST(ActionSources, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"[jump]", "unknown step"},
        {"[{move_by: 1}]", "takes 2 values"},
        {"[{wait: 1, ease: wobbly}]", "unknown ease"},
        {"[{wait: 1, fade_in: 1}]", "one thing"},
        {"[{popup: nowhere}]", "nowhere"},
        {"{id: 3}", "id 3 is taken"},
    };
    for (const auto& [action, complaint] : cases) {
        EXPECT_THAT(support::mistakeIn({{"actions/a.yaml", std::string("a: {id: 3}\nb: ") + action}}),
                    testing::AllOf(testing::StartsWith("actions/a.yaml:2:"), testing::HasSubstr(complaint)));
    }
}

TEST(ActionSources, ARepeatMayNotFloodOneTick) {
    // What counts is the number of steps without duration that fall into one tick. A wait of 0.5
    // seconds in each round spreads 100000 rounds out, so they pass. Repeating one instant step
    // forever is accepted, but not when a single round already holds 100000 of them.
    const std::pair<const char*, bool> cases[] = {
        {"[{steps: [{hook: 1, repeat: 10}], repeat: 10}]", true},
        {"[{steps: [{hook: 1, repeat: 1000}], repeat: 1000}]", false},
        {"[{steps: [{wait: 0.5}, {hook: 1}], repeat: 100000}]", true},
        {"[{steps: [{wait: 0.001}, {hook: 1}], repeat: 100000}]", false},  // kept as 0 seconds
        {"[{hook: 1, repeat: forever}]", true},
        {"[{steps: [{hook: 1, repeat: 100000}], repeat: forever}]", false},
    };
    for (const auto& [action, accepted] : cases) {
        const std::string mistake = support::mistakeIn({{"actions/a.yaml", std::string("a:\n  ") + action}});
        if (accepted) {
            EXPECT_EQ(mistake, "") << action;
        } else {
            EXPECT_THAT(mistake, testing::AllOf(testing::StartsWith("actions/a.yaml:2:"),
                                                testing::HasSubstr("steps that take no time in one tick")))
                << action;
        }
    }
}

TEST(SeededRandoms, GiveTheKnownSequence) {
    const auto random = SeededRandom::create();
    EXPECT_EQ(random->rand(), 38);
    // The bounds may come in either order: 5 and 2 span the four values 2 to 5. The second number
    // drawn is 7719, and 7719 % 4 is 3, so the result is 5.
    EXPECT_EQ(random->rand(5, 2), 2 + 7719 % 4);
}

}  // namespace
}  // namespace cc
