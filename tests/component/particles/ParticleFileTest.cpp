/*
 * Feeds the readers of particle data with hand-made bytes and texts instead of compiled sources,
 * and checks what they take and what they refuse. The same group file is read straight from a
 * stream and again through the manager, which is also given broken copies of it. Its entries are
 * found by path, the names from the group down to the emitter joined by backslashes. The tests of
 * time lines and path texts need no engine.
 */
#include "component/particles/data/ParticleFile.h"

#include "component/editorData/InputStream.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "component/particles/ParticleDataManager.h"
#include "support/component/Content.h"
#include "support/engine/EngineTest.h"

namespace cc {
namespace {

using ParticleFiles = support::EngineTest;

// Version 101: the group "g" with the emitter "e" and "n" nested in it, a description and a zone.
const std::string kOldFile = support::fromHex(
    "0065 00000001 "
    "0001 67 0000  02 00000096  00 FFFFFFFE  00000007  00000001 "                  // at (1.5, -2), z 7
    "0001 6C 0000  00 00000000  00 00000000  00000000  00000001 "                  // the layer "l"
    "0001 65  00 00000000  00 00000000  00000000  00000001 "                       //
    "0001 6E  00 00000000  00 00000000  00000000  00000000 "                       //
    "00000001  0001 65  0005 675C6C5C65  0000 0000 0000  0001 7A "                 // names
    "01 00 01 02  0000000C  01 00000005  00000003  02 00 01 00  0302 0001 01 02 "  // options
    "0002  0001 00 00000000 00 00000000 00000001 00 00000000 00 00000004 "         // the life line
    "      0001 00 00000000 00 00000000 00000001 00 00000000 00 00000009 "         // and again
    "0001  0001 7A 0001 0002 00000001 05000300");

TEST_F(ParticleFiles, AnOldVersionIsReadFieldByFieldAndKeepsTheDefaultsOfTheRest) {
    InputStream stream(kOldFile.data(), kOldFile.size());
    const ParticleFile file = ParticleFile::read(stream);

    ASSERT_FALSE(stream.failed());
    // Nothing left over shows that the fields were read at their right widths; a slip in one would
    // shift those after it.
    EXPECT_EQ(stream.remaining(), 0u);
    const ParticleGroupEditorData& group = file.groups.at("g");
    EXPECT_EQ(group.position, engine::Vec2(1.5, -2));
    EXPECT_EQ(group.layers.at("l").emitters.at("e").children.at("n").namePath, "g\\l\\e\\n");

    const ExtendParticleData& data = *file.particleData.at("g\\l\\e");
    EXPECT_TRUE(data.rotationIsDir && !data.loopForever && data.autoRemoveOnFinish && !data.evenAngleSpread);
    EXPECT_EQ(data.totalParticles, 12);
    EXPECT_EQ(data.duration, 0.5f);
    EXPECT_EQ(data.blendFunc, engine::kBlendAdditive);
    EXPECT_EQ(data.colorMode, ExtendParticleData::ColorMode::AlphaOnly);
    EXPECT_EQ(data.getTimeLineByType(TimeLineType::Life).getTimeLineValue(0, 1), 4);
    const ParticleCustomCreateZoneData& zone = file.createZones.at("z");
    EXPECT_EQ(zone.offsetOf(zone.points.at(0)), engine::Vec2(3 - 1, 2 - 5));
}

TEST_F(ParticleFiles, AFileCutShortAnywhereAddsNothingAndAWholeOneCanBeEdited) {
    const support::Content content(support::SourceFiles{});
    auto& manager = ExtendParticleDataManager::instance();
    // Cuts the file at each length from 0 to one byte short of the whole. Each try must leave no
    // group and report one problem, which is why there are as many problems as the file has bytes.
    for (std::size_t size = 0; size < kOldFile.size(); ++size) {
        content.out().write("p.bin", kOldFile.substr(0, size));
        manager.initWithFile("p.bin");
        ASSERT_FALSE(manager.hasParticleGroup("g")) << size;
    }
    EXPECT_EQ(problems().size(), kOldFile.size());

    content.out().write("p.bin", kOldFile);
    manager.initWithFile("p.bin");
    const auto has = [&](std::vector<std::string> parts) { return manager.getParticleEmitterEditorData(parts); };
    EXPECT_TRUE(has({"g", "l", "e", "n"}));
    // A path has to end at an emitter, so a group and a layer alone find nothing. Deleting the
    // nested emitter further down leaves its parent in place.
    EXPECT_FALSE(has({"g", "l"}));
    manager.DeleteParticleEditorDataByPath("g\\l\\e\\n");
    EXPECT_FALSE(has({"g", "l", "e", "n"}));
    EXPECT_TRUE(has({"g", "l", "e"}));
}

TEST_F(ParticleFiles, PresetListsFollowTheTableThatIsSkipped) {
    const support::Content content(support::SourceFiles{});
    content.out().write("flyer.bin", support::fromHex("0001 0001 000100020003  0002 0000 0001 FFFF 0001 61") +
                                         std::string(30, '\0') + support::fromHex("0009"));

    ParticleDataManager::instance().initWithFile("flyer.bin");

    // The first list is empty, so the unit is in the second. The 30 zero bytes are fifteen
    // two-byte values, which makes the -1 value 0 and the 9 after the zeros value 16.
    const auto& unit = ParticleDataManager::instance().getLists().at(1).at(0);
    EXPECT_EQ(unit.name, "a");
    EXPECT_EQ(unit.values.front(), -1);
    EXPECT_EQ(unit.values.at(16), 9);
}

TEST(TimeLines, AreLevelBeforeTheirFirstPointAndRunOnAfterTheLast) {
    const TimeLine line{{{20, 10}, {50, 40}, {100, 30}}};
    // Points stand at percentages of the life, here 2 s. So 0.7 s is 35%, half way from 20 to 50,
    // and gives 25; 3 s is 150%, where the last slope, -10 for each 50%, has brought 30 down to
    // 20.
    for (const auto& [seconds, value] : {std::pair{0.f, 10.f}, {0.7f, 25}, {1, 40}, {3, 20}}) {
        EXPECT_NEAR(line.getTimeLineValue(seconds, 2), value, 0.001) << seconds;
    }
    // A life of 0 has no percentage to work out and gives the first point's value.
    EXPECT_EQ(line.getTimeLineValue(1, 0), 10);
}

TEST(PathTexts, TakeOnlyPointsWithAllTheirFields) {
    std::string fields = "1&0.5&0&3&7&8";
    for (int field = 6; field < 47; ++field) fields += "&0";
    PathData path;

    // With the 41 zeros `fields` has 47 fields, after which events may follow. The first point has
    // a whole event and the second none. The third has an event of two parts only, and the point
    // is dropped with it.
    path.parseStringToPathPointData(fields + "&1#puff#2#0.5#x|" + fields + "|" + fields + "&1#short");

    ASSERT_EQ(path.points.size(), 2u);
    EXPECT_EQ(path.points[0].move.value, engine::Vec3(7, 8, 0));
    EXPECT_EQ(toEngineEase(path.points[0].easeType), engine::Ease::BackOut);
    EXPECT_EQ(path.points[0].events.at(0).text, "puff");
    EXPECT_TRUE(path.points[1].events.empty());
}

}  // namespace
}  // namespace cc
