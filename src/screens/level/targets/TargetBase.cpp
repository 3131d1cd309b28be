/*
 * Sets up a target's numbers and picture, and plays the particles where a piece lands. init hands
 * the picture to the virtual setContentIcon, so the subclass decides how it appears.
 */
#include "screens/level/targets/TargetBase.h"

#include "board/levels/LevelNames.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr float kCelebrationDelay = 0.8f;

cc::ParticleGroup* addParticles(engine::Node& icon, const char* name) {
    auto* group = cc::ExtendParticleDataManager::instance().createParticleGroupByName(name, {0, 0});
    icon.addChild(group, 1);
    return group;
}

}  // namespace

bool TargetBase::init(OrderKey key, int count, int total) {
    key_ = key;
    remaining_ = count;
    // init(key, 5) gives 5 of 5, while init(key, 3, 10) gives 3 of 10.
    total_ = total != 0 ? total : count;

    const std::string frame = "targets/target_" + nameOf(key) + ".png";
    auto* picture = engine::Sprite::create(frame);
    if (picture) picture->setName(frame);
    setContentIcon(picture, count);
    return true;
}

void TargetBase::addParticleWhenFlyOver(bool finished, const Done& done) {
    addParticles(*this, "qorm_shouji");
    if (!finished) {
        if (done) done();
        return;
    }
    // The last piece takes this path: done waits 0.8 s and then until the second group has
    // finished.
    runAction(engine::act::after(kCelebrationDelay, [this, done] {
        cc::ParticleGroup* celebration = addParticles(*this, "qorm_shouji_2");
        if (!done) return;
        if (!celebration) return done();
        celebration->setFinishedCallback([done](cc::ParticleGroup*) { done(); });
    }));
}
