/*
 * Writes small particle files to a temporary folder, loads them as the engine would and checks the
 * emission by particle counts and pictures. The fixture first makes that folder the content root
 * and registers the picture the files name. Then load fills in what a test leaves out and creates
 * the system from the file, and the test advances time in ticks.
 */
#include "engine/nodes/ParticleSystem.h"

#include <fmt/core.h>

#include "engine/io/FileSystem.h"
#include "support/engine/GridTest.h"
#include "support/files/TempDir.h"

namespace engine {
namespace {

class StandardParticles : public support::GridTest {
public:
    using Values = std::map<std::string, float>;

    StandardParticles() {
        FileSystem::instance().setContentRoot(content_.path());
        support::addPicture("dot.png", {"W"});
    }

    /// Green squares of ten units that live a second, unless `values` say otherwise.
    ParticleSystem* load(Values values) {
        // Merging leaves keys that are already there alone, so the caller's values win over these.
        values.merge(Values{{"particleLifespan", 1},
                            {"startParticleSize", 10},
                            {"finishParticleSize", -1},
                            {"startColorGreen", 1},
                            {"finishColorGreen", 1},
                            {"startColorAlpha", 1},
                            {"finishColorAlpha", 1}});
        std::string xml = "<plist><dict><key>textureFileName</key><string>dot.png</string>";
        for (const auto& [key, value] : values) xml += fmt::format("<key>{}</key><real>{}</real>", key, value);
        content_.write("sparks.plist", xml + "</dict></plist>");
        return ParticleSystem::create("sparks.plist");
    }

private:
    support::TempDir content_;
};

TEST_F(StandardParticles, EmitForTheirDurationAndThenLeave) {
    // The reference keeps the system alive after it has left the scene, so that its parent can
    // still be asked for.
    const RefPtr sparks = place(load({{"maxParticles", 20}, {"duration", 0.5f}}));
    sparks->setAutoRemoveOnFinish(true);
    sparks->pauseEmissions();
    tickSeconds(2);
    EXPECT_EQ(sparks->getParticleCount(), 0);

    sparks->resumeEmissions();
    tickSeconds(0.75f);
    // Twenty particles living a second make 20 a second, so half a second gives 10. At 0.75
    // seconds none is old enough to die, and the two paused seconds have not used up the duration.
    EXPECT_EQ(sparks->getParticleCount(), 10);
    tickSeconds(1);
    EXPECT_FALSE(sparks->getParent());
}

TEST_F(StandardParticles, FlyOffAndFollowTheEmitterOnlyWhenGrouped) {
    // At 40 units a second, half a second lifts the particles by 20, from 5 to 25, which is the
    // third row from the bottom.
    auto* sparks = place(load({{"maxParticles", 100}, {"duration", 0}, {"angle", 90}, {"speed", 40}}), {5, 5});
    tickSeconds(0.5f);
    sparks->setPositionX(25);
    // The emitter has moved to 25, but the particles in flight stay in the first column.
    EXPECT_EQ(shown(), (Rows{"....", "G...", "....", "...."}));

    sparks->setPositionType(ParticleSystem::PositionType::Grouped);
    sparks->resetSystem();
    tickSeconds(0.5f);
    sparks->setPositionX(35);
    // Grouped particles go along with the move from 25 to 35, into the last column.
    EXPECT_EQ(shown(), (Rows{"....", "...G", "....", "...."}));
}

TEST_F(StandardParticles, AFileWithoutParticlesGivesNull) {
    // No maxParticles is written here, as load has no default for it.
    EXPECT_FALSE(load({}));
    EXPECT_THAT(problems(), testing::ElementsAre(testing::HasSubstr("sparks.plist")));
}

}  // namespace
}  // namespace engine
