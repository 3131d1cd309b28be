#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/tables/Goods.h"
#include "component/SingletonT.h"
#include "player/RepeatingCheck.h"
#include "player/Saved.h"

/// A stage of the treat: reach this level within so many minutes.
struct TreatItem {
    /// Positions in `rewards`. The bonus is only for those who are in time.
    static constexpr std::size_t kFirstReward = 0;
    static constexpr std::size_t kBonusReward = 1;

    int level = 0;
    int minutes = 0;
    std::vector<RewardInfo> rewards;
};

/// The level treat, a chain of timed stages. This keeps the stages, the saved state and the countdown, which fires
/// `refresh::kTreatTimer`; the map and the treat form open the stages and hand out the rewards.
class TreatManager : public cc::SingletonT<TreatManager> {
public:
    /// The top level at which the first stage opens.
    static constexpr int kUnlockLevel = 8;
    /// What `getNextTreatLevel` gives after the last stage.
    static constexpr int kNoMoreStages = 50000;

    void load();
    void loadEditorData();
    void createScheduler();

    const std::map<int, TreatItem>& stages() const { return stages_; }
    /// An empty stage if there is none.
    TreatItem getTreatDataByLevel(int level) const;
    bool isInTreatLevel(int level) const { return stages_.contains(level); }
    /// The first stage above the player's top level.
    int getNextTreatLevel() const;

    /// Opens the next stage with its full time. If there is none it closes the treat and returns false.
    bool openNextStage(int startLevel);
    /// Writes the next stage, from this level and with its full time, and leaves the open flag as it is. False if there
    /// is none.
    bool prepareNextStage(int startLevel);

    bool isOpen() const { return open_.get(); }
    /// The treat form has shown that this stage's time ran out.
    bool hasLimit() const { return expired_.get(); }
    /// The level to reach; -1 before the first stage.
    int nowTreatLevel() const { return level_.get(); }
    int startLevel() const { return startLevel_.get(); }
    /// Unix seconds; 0 once the time is up.
    int deadline() const { return deadline_.get(); }
    int secondsLeft() const { return secondsLeft_; }
    /// The time left as "25:00:00"; empty when there is none.
    std::string getReduTimmer() const;

    void setTreatIsOpen(bool open) { open_.set(open); }
    void setHasLimit(bool expired) { expired_.set(expired); }
    void setNowTreatLevel(int level) { level_.set(level); }
    void setLimitTimmer(int deadline) { deadline_.set(deadline); }
    void setStartLevel(int level) { startLevel_.set(level); }

    // Notes between the map and the treat form. They are not saved.
    bool isFirstShow = false;
    bool isMapTreatAnimating = false;

private:
    void checkDeadline();

    std::map<int, TreatItem> stages_;
    Saved<bool> open_{"TreatIsOpen"};
    Saved<bool> expired_{"NowHasLimit"};
    Saved<int> level_{"NowTreatLevel", -1};
    Saved<int> deadline_{"TreatLimitTimmer"};
    Saved<int> startLevel_{"NowStartLevel"};
    int secondsLeft_ = 0;
    RepeatingCheck check_;
};
