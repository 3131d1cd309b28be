/*
 * Runs an emitter: each tick it gives birth to particles, advances its loop, ages the particles,
 * removes the dead and moves the rest. Nested emitters are made ahead, one for each particle slot,
 * and wait with their emissions paused until a particle is born in that slot. Slot numbers
 * therefore tie particles_ to the slots of each nest, and whatever reorders one must reorder the
 * other. Calls that take a name path work down the tree by dropping the first name at each level.
 */
#include "component/particles/emitter/ParticleSystemExtend.h"

#include <algorithm>
#include <cmath>

#include "component/particles/ExtendParticleDataManager.h"
#include "component/particles/emitter/ParticleBatch.h"
#include "component/particles/emitter/ParticleSystemQuadExtend.h"

using cc::ExtendParticleData;
using cc::ParticleDataExtend;
using engine::Vec2;
using Line = cc::TimeLineType;

namespace {

/// After the nodes that move emitters about.
constexpr int kUpdatePriority = 1;

cc::ExtendParticleDataManager& manager() {
    return cc::ExtendParticleDataManager::instance();
}

/// The whole part of `value`, kept between 0 and `most`.
int wholeUpTo(float value, int most) {
    // Capped while still a float, since converting a float too large for an int is undefined.
    return value > 0 ? static_cast<int>(std::min(value, static_cast<float>(most))) : 0;
}

}  // namespace

template <class Function>
void ParticleSystemExtend::forEachNested(Function function) {
    for (auto& [name, nest] : nests_) {
        for (ParticleSystemExtend* emitter : nest.slots) function(*emitter);
    }
}

template <class Function>
void ParticleSystemExtend::forNestedOfSlot(int slot, Function function) {
    // The slot must be below the size of each nest, which fillNest brings up to at least
    // totalParticles_.
    for (auto& [name, nest] : nests_) function(*nest.slots[slot]);
}

ParticleSystemExtend* ParticleSystemExtend::createWithExtendParticalDataNamePath(const std::string& namePath) {
    auto* emitter = engine::make<ParticleSystemExtend>();
    // The result is not checked: a name without data still yields an emitter, whose update then
    // does nothing.
    emitter->initWithExtendParticalDataNamePath(namePath);
    return emitter;
}

bool ParticleSystemExtend::initWithExtendParticalDataNamePath(const std::string& namePath) {
    namePath_ = namePath;
    data_ = manager().getParticleDataByNamePath(namePath);
    refreshBaseOptionsFromExtendParticleData();
    return data_ != nullptr;
}

void ParticleSystemExtend::refreshBaseOptionsFromExtendParticleData(cc::NamePath path) {
    if (!path.empty()) {
        forEachNested([path](ParticleSystemExtend& nested) {
            // Nested emitters of one name exist once per slot, so the refresh reaches each copy.
            if (nested.getName() == path.front()) nested.refreshBaseOptionsFromExtendParticleData(path.subspan(1));
        });
        return;
    }
    if (!data_) return;

    const cc::ParticleFile& file = manager().file();
    // These are pointers into the manager's file, so the records must stay in place until the next
    // refresh.
    zone_ = cc::findRecord(file.createZones, data_->createZoneName);
    flipBook_ = cc::findRecord(file.dynamicTextures, data_->dynamicTextureName);
    // ParticleBatch and turnPage index the frames without asking whether there are any.
    if (flipBook_ && flipBook_->frames.empty()) flipBook_ = nullptr;
    autoRemove_ = data_->autoRemoveOnFinish;
    loadPictures();
    // This also fills the nests and resets the system, so a refresh clears the live particles and
    // starts the effect over.
    setTotalParticles(data_->totalParticles);
    life_ = getOption(Line::Life);
}

void ParticleSystemExtend::addParticleSystem(cc::NamePath path, int z) {
    if (path.empty()) return;
    const std::string& name = path.front();
    if (!nests_.contains(name)) {
        // The data is looked up for the last name of a path; names on the way to it get their
        // nests without this check.
        if (path.size() == 1 && !manager().getParticleDataByNamePath(cc::joinNamePath(namePath_, name))) return;
        fillNest(name, nests_[name] = {.z = z});
    }
    for (ParticleSystemExtend* nested : nests_[name].slots) nested->addParticleSystem(path.subspan(1), z);
}

void ParticleSystemExtend::fillNest(const std::string& name, Nest& nest) {
    // Nests only grow; a smaller total leaves spare slots. The numbers multiply by level: 10
    // particles that each carry an emitter of 20, with another nested in that, need 10 + 200
    // emitters.
    while (std::ssize(nest.slots) < totalParticles_) {
        ParticleSystemExtend* nested = ParticleSystemQuadExtend::create();
        nested->setName(name);
        nested->setRootNode(getRootNode());
        nested->initWithExtendParticalDataNamePath(cc::joinNamePath(namePath_, name));
        // Slots made later get the same subtree as the first, which may have been given nests
        // since it was made.
        if (!nest.slots.empty()) nested->copyNestsOf(*nest.slots.front());
        nested->pauseEmissions();
        nest.slots.emplace_back(nested);
        addChild(nested, nest.z);
    }
}

void ParticleSystemExtend::copyNestsOf(const ParticleSystemExtend& sibling) {
    for (const auto& [name, theirs] : sibling.nests_) {
        Nest& ours = nests_[name] = {.z = theirs.z};
        fillNest(name, ours);
        if (theirs.slots.empty()) continue;
        // The new slots have no nests of their own yet, so the copying goes on down to the leaves.
        for (ParticleSystemExtend* nested : ours.slots) nested->copyNestsOf(*theirs.slots.front());
    }
}

void ParticleSystemExtend::setTotalParticles(int total) {
    totalParticles_ = std::max(0, total);
    particles_.reserve(totalParticles_);
    // New slots have to exist before the reset, which goes through them as well.
    for (auto& [name, nest] : nests_) fillNest(name, nest);
    resetSystem();
}

void ParticleSystemExtend::resetSystem() {
    // Needed for a restart after finish, which takes the emitter off the schedule.
    scheduleUpdate(kUpdatePriority);
    restartPath(data_ ? data_->motionPathName : "");
    particles_.clear();
    loopTime_ = emissionTimer_ = 0;
    loopsDone_ = 0;
    active_ = true;
    emissionPaused_ = ended_ = false;
    // No particle is left to carry them.
    forEachNested([](ParticleSystemExtend& nested) {
        // The order matters: the reset lifts the pause, which has to be put back until a particle
        // sets the emitter off.
        nested.resetSystem();
        nested.pauseEmissions();
    });
}

void ParticleSystemExtend::stopSystem() {
    // Particles already alive stay, since update goes on ageing and moving them when the emitter
    // is not active.
    active_ = false;
    emissionPaused_ = true;
    emissionTimer_ = 0;
    if (data_) {
        loopTime_ = data_->duration;
        loopsDone_ = data_->loopCount;
    }
    forEachNested([](ParticleSystemExtend& nested) { nested.stopSystem(); });
}

void ParticleSystemExtend::pauseEmissions() {
    emissionPaused_ = true;
    forEachNested([](ParticleSystemExtend& nested) { nested.pauseEmissions(); });
}

void ParticleSystemExtend::resumeEmissions() {
    emissionPaused_ = false;
    // Slots beyond the live particles stay paused: with 3 of 10 alive, slots 0 to 2 resume.
    for (int slot = 0; slot < getParticleCount(); ++slot) {
        forNestedOfSlot(slot, [](ParticleSystemExtend& nested) { nested.resumeEmissions(); });
    }
}

void ParticleSystemExtend::setGLProgramState(engine::ProgramState* state) {
    programState_ = state;
    forEachNested([state](ParticleSystemExtend& nested) { nested.setGLProgramState(state); });
}

void ParticleSystemExtend::setGLProgramState(cc::NamePath path, engine::ProgramState* state) {
    // The end of a path stands for that emitter alone, whereas the overload without a path goes
    // through the whole subtree.
    if (path.empty()) {
        programState_ = state;
        return;
    }
    forEachNested([path, state](ParticleSystemExtend& nested) {
        if (nested.getName() == path.front()) nested.setGLProgramState(path.subspan(1), state);
    });
}

float ParticleSystemExtend::getOption(Line type) const {
    return data_ ? data_->getTimeLineByType(type).getTimeLineValue(loopTime_, data_->duration) : 0;
}

void ParticleSystemExtend::onEnter() {
    // One that has ended stays idle on coming back, until resetSystem clears the mark.
    if (!ended_) scheduleUpdate(kUpdatePriority);
    ParticleNode::onEnter();
    Shared::instance().inScene.push_back(this);
}

void ParticleSystemExtend::onExit() {
    ParticleNode::onExit();
    // Without a shared state there is no list to leave.
    if (Shared* shared = Shared::existing()) std::erase(shared->inScene, this);
}

void ParticleSystemExtend::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    if (!isVisible()) return;
    const engine::Transform toWorld = parentToWorld * getNodeToParentTransform();
    // Children come before the emitter's own particles, whatever their z.
    for (Node* child : getChildren()) child->visit(renderer, toWorld);
    draw(renderer, toWorld);
}

void ParticleSystemExtend::update(float seconds) {
    const Shared& shared = Shared::instance();
    if (!data_ || (shared.paused && shared.pauseStepTime < 1)) return;
    seconds *= shared.timeScale;

    if (active_) {
        // A line value of 13 with a factor of 0.5 gives 6.5 and so 6 particles, and never more
        // than totalParticles_.
        const int count = wholeUpTo(getOption(Line::Count) * shared.totalParticleCountFactor, totalParticles_);
        if (data_->continuousEmission) {
            emitStream(count, seconds);
        } else {
            emitBurst(count, seconds);
        }
        // Comes after the emission, so that the first births of a loop read the time lines at 0.
        advanceLoop(seconds);
    }
    ageParticles(seconds);
    removeDead();
    // Has to follow removeDead, as the end requires that no particle is left. finish may take this
    // emitter out of the tree, so nothing is done after it.
    if (hasEnded()) return finish();
    moveParticles(seconds);
}

void ParticleSystemExtend::emitStream(int count, float seconds) {
    const int room = totalParticles_ - getParticleCount();
    // A count of 0 would divide by zero below. While there is no room the timer stands still, so
    // no backlog builds up.
    if (count == 0 || room == 0) return;

    // Spacing the births over a life keeps about `count` particles alive: a life of 2 seconds and
    // a count of 10 give one every 0.2 seconds. With 0.5 on the timer, 2 are due and 0.1 is
    // carried over.
    const float period = life_ / static_cast<float>(count);
    emissionTimer_ = std::max(0.f, emissionTimer_ + seconds);
    int due = period > 0 ? wholeUpTo(emissionTimer_ / period, room) : room;
    // A loop starts with a particle, however slow the stream.
    if (due == 0 && loopTime_ <= 0) due = 1;
    addParticles(due);
    // Charged even if paused emissions made addParticles refuse, so that resuming brings no flood.
    // The forced first particle can push the timer below 0, and the next tick lifts it back to at
    // least 0.
    emissionTimer_ -= period * static_cast<float>(due);
}

void ParticleSystemExtend::emitBurst(int count, float seconds) {
    const int due = std::min(count, totalParticles_ - getParticleCount());
    // After a reset the timer starts at 0, so the first burst waits a full interval too. If there
    // is no room the timer runs on, and the burst comes as soon as a place is free, with as many
    // particles as fit.
    if (due > 0 && emissionTimer_ >= getOption(Line::BurstInterval)) {
        addParticles(due);
        emissionTimer_ = 0;
    } else {
        emissionTimer_ += seconds;
    }
}

void ParticleSystemExtend::advanceLoop(float seconds) {
    // The time before the step is kept, since events fire for the stretch between the two. The
    // floor of 0 matters if the time scale is negative.
    const float before = std::exchange(loopTime_, std::max(0.f, loopTime_ + seconds));
    const float duration = data_->duration;
    if (!emissionPaused_ && duration > 0) {
        fireEvents(data_->emitterEvents, before * 100 / duration, loopTime_ * 100 / duration, {0, 0});
    }
    if (loopTime_ <= duration) return;

    if (data_->loopForever) {
        // The overshoot is dropped and not carried into the next loop.
        loopTime_ = emissionTimer_ = 0;
        return;
    }
    // While paused, the time runs on past the duration and no loops are counted. With a loopCount
    // of 3, the third pass brings loopsDone_ to 3 and pauses the emissions below.
    if (!emissionPaused_) {
        ++loopsDone_;
        loopTime_ = 0;
        if (!data_->continuousEmission) emissionTimer_ = 0;
    }
    if (loopsDone_ >= data_->loopCount) pauseEmissions();
}

Vec2 ParticleSystemExtend::birthAnchor() const {
    switch (data_->positionType) {
        // World space for Free and the parent's space for Relative; the other types record no
        // place.
        case ExtendParticleData::PositionType::Free: return convertToWorldSpace({0, 0});
        case ExtendParticleData::PositionType::Relative: return getPosition();
        default: return {0, 0};
    }
}

void ParticleSystemExtend::addParticles(int count) {
    count = std::min(count, totalParticles_ - getParticleCount());
    // Nested emitters that no particle carries are updated like the others, and this check is what
    // keeps them from giving birth.
    if (!data_ || emissionPaused_ || count <= 0) return;

    life_ = getOption(Line::Life);
    const Vec2 anchor = birthAnchor();
    // One batch for the whole call, so that a shared start and the even fan span all `count`
    // particles.
    cc::ParticleBatch batch({*data_, inherited_, zone_, flipBook_, loopTime_}, count);
    for (int born = 0; born < count; ++born) {
        ParticleDataExtend& particle = particles_.emplace_back(batch.next());
        particle.emitterAtBirth = anchor;
        // The newborn is the last particle, so its slot is the count less one.
        forNestedOfSlot(getParticleCount() - 1, [&](auto& nested) { nested.setOffWith(particle, *data_); });
    }
}

void ParticleSystemExtend::setOffWith(const ParticleDataExtend& carrier, const ExtendParticleData& carrierData) {
    resumeEmissions();
    if (!data_) return;
    if (data_->inheritParentColor) inherited_.colour = carrier.colour;
    // A circling carrier has no velocity to hand on, so direction and speed are left as they were.
    if (carrierData.emitterType == ExtendParticleData::EmitterType::Radius) return;
    if (data_->inheritParentAngle) inherited_.direction = carrier.angle.value;
    // Along its direction, so that a speed below 0 keeps its sign.
    const Vec2 along = carrier.velocity * Vec2(std::cos(carrier.angle.value), std::sin(carrier.angle.value));
    // The sum completes a dot product with the unit direction: at a speed of -5 along (0.6, 0.8)
    // the velocity is (-3, -4), and -1.8 - 3.2 gives -5 back, where a length would give 5.
    if (data_->inheritParentSpeed) inherited_.speed = along.x + along.y;
}

void ParticleSystemExtend::fireEvents(const std::vector<cc::EventData>& events, float fromPercent, float toPercent,
                                      Vec2 point) {
    for (const cc::EventData& event : events) {
        if (event.percent >= fromPercent && event.percent <= toPercent) manager().fireEvent(event, *this, point);
    }
}

void ParticleSystemExtend::ageParticles(float seconds) {
    // By index: an event's handler may reset the emitter.
    for (std::size_t slot = 0; slot < particles_.size(); ++slot) {
        ParticleDataExtend& particle = particles_[slot];
        const float before = particle.age();
        particle.timeToLive -= seconds;
        // A life of 0 has no percentages. The particle has been aged by now, so removeDead still
        // finds it.
        if (data_->particleEvents.empty() || particle.life <= 0) continue;
        // At a life of 2 seconds, going from an age of 0.5 to 0.6 covers 25 to 30 percent. The
        // position is passed as a copy, and the particle is not used after the call, when a reset
        // may have cleared it.
        fireEvents(data_->particleEvents, before * 100 / particle.life, particle.age() * 100 / particle.life,
                   particle.position);
    }
}

void ParticleSystemExtend::removeDead() {
    // Backwards, so that the particle moved into a hole is one that has already been checked.
    for (int slot = getParticleCount() - 1; slot >= 0; --slot) {
        if (!particles_[slot].isDead()) continue;
        if (!data_->deathGroupName.empty()) {
            addChild(manager().createParticleGroupByName(data_->deathGroupName, particles_[slot].position));
        }

        // The last particle moves into the hole, and takes its nested emitters along.
        const int last = getParticleCount() - 1;
        for (auto& [name, nest] : nests_) {
            // Paused and not removed: what it has emitted lives on, and the next particle in its
            // slot uses it again. If slot 1 of 5 dies, particle 4 moves to slot 1 and the emitters
            // of slots 1 and 4 trade places.
            nest.slots[slot]->pauseEmissions();
            std::swap(nest.slots[slot], nest.slots[last]);
        }
        particles_[slot] = particles_[last];
        particles_.pop_back();
    }
}

void ParticleSystemExtend::moveParticles(float seconds) {
    if (particles_.empty()) return;
    // Read once a tick over the emitter's loop, so the same forces act on each particle, unlike
    // the lines that advanceParticle reads by age.
    const cc::ParticleForces forces{{getOption(Line::GravityX), getOption(Line::GravityY)},
                                    getOption(Line::RadialPercent) / 100,
                                    getOption(Line::TangentialPercent) / 100};
    for (int slot = 0; slot < getParticleCount(); ++slot) {
        ParticleDataExtend& particle = particles_[slot];
        cc::advanceParticle(particle, *data_, forces, seconds);
        if (flipBook_) cc::turnPage(particle, *flipBook_);
        // Nested emitters are children of this one, and so share the space of the particle
        // positions.
        forNestedOfSlot(slot, [&](ParticleSystemExtend& nested) { nested.setPosition(particle.position); });
    }
}

bool ParticleSystemExtend::hasEnded() const {
    // The loop time starts from 0 again after the last counted loop and runs on while paused, so
    // it has to pass the duration once more before this holds.
    return !data_->loopForever && loopTime_ > data_->duration && loopsDone_ >= data_->loopCount && particles_.empty();
}

void ParticleSystemExtend::finish() {
    // Set before the callback, so that a resetSystem from within it clears the mark and can be
    // noticed below.
    ended_ = true;
    unscheduleUpdate();
    // Called through a copy, which stays whole even if the callback replaces endedCallback_ while
    // it runs.
    if (const auto callback = endedCallback_) callback();
    // The callback may have started the effect again.
    if (!autoRemove_ || !ended_) return;
    if (const auto callback = removedCallback_) callback();
    // Comes last, because leaving the parent may release this emitter.
    removeFromParent();
}
