#include "component/resources/FrameLoader.h"

#include "component/cache/AnimationCache.h"
#include "component/particles/ParticleDataManager.h"
#include "component/sound/SoundManager.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scheduler.h"

namespace {

constexpr auto kTimer = "load";

void syncLoad(const std::string& path, kFrameLoaderType type) {
    switch (type) {
        case kFrameLoaderType::ParticlePreset: cc::ParticleDataManager::instance().getParticleValueMapBy(path); break;
        case kFrameLoaderType::Music: cc::SoundManager::instance().preloadMusic(path); break;
        case kFrameLoaderType::Sound: cc::SoundManager::instance().preloadSound(path); break;
        case kFrameLoaderType::Png:
        case kFrameLoaderType::Jpg: engine::TextureCache::instance().addImage(path); break;
        case kFrameLoaderType::Skeleton: cc::AnimationCache::instance().getSpineAnimationDataBy(path); break;
    }
}

}  // namespace

FrameLoader::~FrameLoader() {
    if (auto* scheduler = engine::Scheduler::existing()) scheduler->unscheduleAll(this);
}

void FrameLoader::load() {
    auto& scheduler = engine::Scheduler::instance();
    if (resources_.empty()) {
        onLoaderCompleted();
    } else if (!scheduler.isScheduled(this, kTimer)) {
        next_ = 0;
        scheduler.schedule(this, kTimer, 0, [this](float) { update(); });
    }
}

void FrameLoader::update() {
    const auto index = next_++;
    syncLoad(resources_[index].path, resources_[index].type);

    const auto alive = liveness_.token();
    if (const auto report = onProgress)
        report(100.0f * static_cast<float>(index) / static_cast<float>(resources_.size()));
    if (!alive.expired() && next_ == resources_.size()) onLoaderCompleted();
}

void FrameLoader::onLoaderCompleted() {
    engine::Scheduler::instance().unschedule(this, kTimer);
    if (const auto completed = onCompleted) completed();
}
