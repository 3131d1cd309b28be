#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "common/tables/Goods.h"
#include "engine/scene/Node.h"

namespace cc {
class Spine;
}

namespace zun {

/// The dogs who act out the treat event: the seller at her stall, and two puppies, who each hold one reward of the
/// stage. The second has the bonus for being quick, and nods off when its time runs out.
///
/// This only shows; `UIFormTreat` decides and grants. Add it to the form, above all else: the rewards fly in it.
class TreatDogs : public engine::Node {
public:
    using Done = std::function<void()>;
    using Rewards = std::vector<Goods>;

    /// Nodes of the form. A dog that has no place is left out.
    struct Places {
        engine::Node* seller = nullptr;
        engine::Node* firstPuppy = nullptr;
        engine::Node* bonusPuppy = nullptr;
        /// Where the rewards fly to.
        engine::Node* satchel = nullptr;
    };
    enum class Goal { Ahead, Reached };
    enum class Bonus { Earned, Lost };

    /// The seller is there from the start. The puppies stay in their baskets until `rest` or `introduceStage`.
    TreatDogs(const Places& places, const Rewards& rewards, Goal goal);
    ~TreatDogs() override;

    void rest(Goal goal);
    void introduceStage(Done done);
    void greet();

    void loseBonus(Goal goal);
    void keepBonusLost();

    /// The puppies give up their rewards, and come back with the next.
    void handOver(Bonus bonus, const Rewards& next, Done done);
    /// The same, but they leave for good. It is done when the first reward has landed.
    void handOverLast(Bonus bonus, Done done);

private:
    /// A skeleton in its place. Without one it does nothing, and takes no time about it.
    class Dog {
    public:
        Dog(engine::Node* place, const char* skeleton, const char* skin = nullptr);

        void play(const char* animation, Done done = {});
        /// Plays these in turn, and loops the last.
        void settle(std::initializer_list<const char*> animations);
        bool isPlaying(const char* animation) const;

        void hold(const Rewards& rewards, std::size_t index);
        /// Null if it holds nothing.
        engine::Node* copyOfReward() const;
        engine::Node* place() const { return place_; }
        void leave();

    private:
        engine::Node* place_;
        engine::RefPtr<cc::Spine> spine_;
    };

    void startHandOver(Bonus bonus, Done firstRewardLanded);
    void flyReward(const Dog& puppy, Done landed);
    void after(float seconds, Done action);

    Dog seller_;
    Dog first_;
    Dog bonus_;
    engine::Node* satchel_;
};

}  // namespace zun
