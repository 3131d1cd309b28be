#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "component/particles/ParticleNode.h"
#include "component/particles/emitter/Particle.h"
#include "engine/base/Service.h"

namespace cc {
struct ParticleCustomCreateZoneData;
}

/// One emitter of a particle effect: it gives birth to particles as its description says, moves them and ends.
/// It draws nothing; `ParticleSystemQuadExtend` does.
///
/// An emitter may have others nested in it. Each of its particle slots has one of every nested name, made once,
/// which emits while that slot's particle lives and follows it about.
class ParticleSystemExtend : public cc::ParticleNode {
public:
    /// What holds for all emitters.
    struct Shared : engine::Service<Shared> {
        float timeScale = 1;
        bool paused = false;
        /// While paused, a count above 0 lets updates through.
        int pauseStepTime = 0;
        float totalParticleCountFactor = 1;
        std::vector<ParticleSystemExtend*> inScene;
    };
    static void setTotalParticleCountFactor(float factor) { Shared::instance().totalParticleCountFactor = factor; }
    static const std::vector<ParticleSystemExtend*>& getAllParticleSystems() { return Shared::instance().inScene; }

    static ParticleSystemExtend* createWithExtendParticalDataNamePath(const std::string& namePath);

    /// Binds the emitter to a description and starts it. False if there is none; it then never emits and never ends.
    bool initWithExtendParticalDataNamePath(const std::string& namePath);
    /// Takes the description's options and pictures afresh and starts again; with a path, in those nested emitters.
    void refreshBaseOptionsFromExtendParticleData(cc::NamePath path = {});
    /// Nests the emitter that the path names below this one, and those on the way to it.
    void addParticleSystem(cc::NamePath path, int z);

    /// Removes every particle and starts from the beginning, motion path included.
    void resetSystem();
    /// Emits no more, and never ends.
    void stopSystem();
    void start() { resetSystem(); }
    void stop() { stopSystem(); }
    void pauseEmissions();
    void resumeEmissions();
    bool isPaused() const { return emissionPaused_; }
    /// False once stopped. (This is not `Node::isActive`.)
    bool isActive() const { return active_; }

    /// How many particles may live at once. Setting it resets the emitter.
    void setTotalParticles(int total);
    int getTotalParticles() const { return totalParticles_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    bool isFull() const { return getParticleCount() == totalParticles_; }
    const std::vector<cc::ParticleDataExtend>& getParticles() const { return particles_; }
    /// As many as there is room for; none while emission is paused.
    void addParticles(int count);

    /// What an option (speed, gravity, a radius) is at this moment of the loop.
    float getOption(cc::TimeLineType type) const;

    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    /// Called when the last loop is over and the last particle has died.
    void setEndedCallback(std::function<void()> callback) { endedCallback_ = std::move(callback); }
    /// Called after that, just before the emitter removes itself, if it does.
    void setRemovedCallback(std::function<void()> callback) { removedCallback_ = std::move(callback); }

    /// For this emitter and all nested in it; with a path, for those it names only.
    void setGLProgramState(engine::ProgramState* state);
    void setGLProgramState(cc::NamePath path, engine::ProgramState* state);
    engine::ProgramState* getGLProgramState() const { return programState_; }

    void update(float seconds) override;
    void updateWithNoTime() { update(0); }
    void onEnter() override;
    void onExit() override;
    /// An emitter's own particles lie over all its children, whatever their z.
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

protected:
    /// Null until bound.
    const cc::ExtendParticleData* description() const { return data_.get(); }
    /// Null unless the description names a flip-book that has pages.
    const cc::ParticleDynamicTextrueData* flipBook() const { return flipBook_; }
    virtual void loadPictures() {}

private:
    /// The emitters of one nested name, one for each particle slot.
    struct Nest {
        int z = 0;
        std::vector<engine::RefPtr<ParticleSystemExtend>> slots;
    };

    void fillNest(const std::string& name, Nest& nest);
    void copyNestsOf(const ParticleSystemExtend& sibling);
    template <class Function>
    void forEachNested(Function function);
    template <class Function>
    void forNestedOfSlot(int slot, Function function);
    void setOffWith(const cc::ParticleDataExtend& carrier, const cc::ExtendParticleData& carrierData);

    void emitStream(int count, float seconds);
    void emitBurst(int count, float seconds);
    void advanceLoop(float seconds);
    void ageParticles(float seconds);
    void removeDead();
    void moveParticles(float seconds);
    bool hasEnded() const;
    void finish();
    void fireEvents(const std::vector<cc::EventData>& events, float fromPercent, float toPercent, engine::Vec2 point);
    engine::Vec2 birthAnchor() const;

    std::string namePath_;
    std::shared_ptr<const cc::ExtendParticleData> data_;
    const cc::ParticleDynamicTextrueData* flipBook_ = nullptr;
    const cc::ParticleCustomCreateZoneData* zone_ = nullptr;

    std::vector<cc::ParticleDataExtend> particles_;
    int totalParticles_ = 1;
    std::map<std::string, Nest> nests_;
    cc::InheritedTraits inherited_;

    float loopTime_ = 0;
    int loopsDone_ = 0;
    /// Of a stream: the time for which it owes particles. Of bursts: the time since the last.
    float emissionTimer_ = 0;
    /// The life line as it stood at the last birth; it sets the pace of a stream.
    float life_ = 0;
    bool active_ = true;
    bool emissionPaused_ = false;
    bool ended_ = false;
    bool autoRemove_ = false;

    engine::RefPtr<engine::ProgramState> programState_;
    std::function<void()> endedCallback_;
    std::function<void()> removedCallback_;
};
