#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/tables/Goods.h"
#include "component/SingletonT.h"
#include "player/profile/UserLists.h"
#include "player/profile/UserRecords.h"

/// The player's saved profile. It is loaded once at start-up, and every setter saves what it changes at once.
/// Changes of gems, coins, lives and boosters also fire the events of common/RefreshEvents.h.
///
///     auto& user = UserManager::instance();
///     if (user.gems() >= price) user.addPrimaryCurrency(-price);
class UserManager : public cc::SingletonT<UserManager> {
public:
    enum class SaveState {
        User = 0,
        Extend = 1,  ///< With the music and sound switches.
        Props = 2,
        TimeProps = 3,  ///< There are no time-limited boosters: this saves nothing.
        Videos = 4,
        Scores = 5,
        Teach = 6,
        NewTeach = 7,
        Dialogs = 8,
        MapGifts = 9,
        MapGiftTimers = 10,
        Stats = 11,
    };
    /// Whether the booster bars are told of a change of stock.
    enum class Refresh { No, Yes };

    /// For `getUserVideoTime`: the video that gives a life.
    static constexpr int kLifeVideoId = 20001;

    UserManager();

    void load();
    void save(SaveState state) const;

    const UserRef& userRef() const { return user_; }
    const UserExtendRef& extendRef() const { return extend_; }
    const UserStatRef& statRef() const { return stats_; }
    int gems() const { return user_.primaryCurrency; }
    int coins() const { return user_.secondaryCurrency; }
    int lives() const { return user_.energy; }
    int topLevel() const { return user_.topLevelId; }

    /// The one way in which rewards and purchases arrive. An id that is no item is ignored.
    void addItem(ItemType id, int count);
    void addItems(const std::vector<zun::Goods>& goods);

    // Gems and coins. There is no floor: check the balance before spending.

    void addPrimaryCurrency(int delta);
    void setPrimaryCurrency(int gems);
    void refreshAllPrimaryUI() const;
    void addSecondaryCurrency(int delta);
    void setSecondaryCurrency(int coins);

    // Lives.

    /// Does nothing if that would leave fewer than none.
    void addEnergy(int delta);
    void setEnergy(int lives);
    /// Fills the lives, and starts or lengthens the time in which a level costs none.
    void addUnlimitedEnergyTime(double minutes);
    void setNotConsumeEnergyBuff(int endTime);
    /// For `UserEnergyRecoverManager`. It saves nothing: the next start would work the same lives out again.
    void setRecoveredEnergy(int lives, int updateTime);

    // Boosters.

    const std::vector<PropRef>& props() const { return props_; }
    const PropRef* getUserProp(ItemType id) const;
    int getUserPropNumber(ItemType id) const;
    /// There are no time-limited boosters.
    int getUserTimePropNumber(ItemType /*id*/) const { return 0; }
    /// Keeps an entry even for a count of 0.
    void setUserPropNumber(ItemType id, int count, Refresh refresh = Refresh::Yes);
    /// Drops the entry when none are left.
    void addUserPropNumber(ItemType id, int delta, Refresh refresh = Refresh::Yes);
    void clearUserProps();

    // Levels.

    const LevelScores& scores() const { return scores_; }
    int getUserScore(int level) const;
    bool isLevelPass(int level) const { return scores_.contains(level); }
    /// Even if it is lower than the last.
    void setUserScore(int level, int score);
    void replaceScores(LevelScores scores);
    void setTopLevelId(int level) { set(user_, &UserRef::topLevelId, level); }
    void setTopMapId(int map) { set(user_, &UserRef::mapId, map); }
    void setTotalStarCount(int stars) { set(user_, &UserRef::totalStarCount, stars); }
    void addStarCount(int stars) { add(user_, &UserRef::totalStarCount, stars); }
    void setIsCalculateStarCount(bool on) { set(user_, &UserRef::isCalculateStarCount, on); }

    // Timers, in Unix seconds; 0 if there is none.

    int getUserVideoTime(int id) const;
    void setUserVideoTime(int id, int time);
    int getUserMapGiftTime(int standLevel) const;
    void setUserMapGiftTime(int standLevel, int time);

    // What the player has been shown.

    bool isTeached(int id) const;
    void setTeachList(int id);
    /// The tutorials of levels, by tutorial index.
    bool isNewTeached(int id) const;
    void setNewTeachList(int id);
    bool isDialog(int index) const;
    void setDialogList(int index);
    void setIsNewPlayer(bool on) { set(user_, &UserRef::isNewPlayer, on); }
    void setIsFirstTimeEnterMapCover(bool on) { set(user_, &UserRef::isFirstTimeEnterMapCover, on); }
    void setIsFirstMapTeachingComplete(bool on) { set(user_, &UserRef::isFirstMapTeachingComplete, on); }
    void setIsFirstTimeEnterGame(bool on) { set(user_, &UserRef::isFirstTimeEnterGame, on); }
    void setPopUpOpenScene(bool on) { set(extend_, &UserExtendRef::isPopUpOpenScene, on); }
    void setIsTouchedFllow(bool on) { set(extend_, &UserExtendRef::isTouchedFllow, on); }
    void setRevivalValueGiftHasBuy(bool on) { set(extend_, &UserExtendRef::revivalGiftValueHasBuy, on); }

    // The sign-in, and what starts afresh each day.

    void setDay(std::string day) { set(extend_, &UserExtendRef::day, std::move(day)); }
    void setDailySignInLv(int day) { set(extend_, &UserExtendRef::signLevel, day); }
    void addDailySignInLv(int days) { add(extend_, &UserExtendRef::signLevel, days); }
    void setNextSignInDate(std::string date) { set(extend_, &UserExtendRef::nextSignInDate, std::move(date)); }
    void setIsCanGetDailyGift(bool on) { set(extend_, &UserExtendRef::isCanGetDailySignInGift, on); }
    void setShopCount(int count) { set(extend_, &UserExtendRef::shopCount, count); }
    void setReviveCount(int count) { set(extend_, &UserExtendRef::reviveCount, count); }
    void addReviveCount(int count) { add(extend_, &UserExtendRef::reviveCount, count); }
    void setDoubleCoinCount(int count) { set(extend_, &UserExtendRef::doubleCoin, count); }
    void addDoubleCoinCount(int count) { add(extend_, &UserExtendRef::doubleCoin, count); }
    void setIsPopFllowThisDay(bool on) { set(extend_, &UserExtendRef::isPopFllowThisDay, on); }
    void setPopUpFreeLife(bool on) { set(extend_, &UserExtendRef::isPopUpFreeLife, on); }
    void setPopExtraUI(bool on) { set(extend_, &UserExtendRef::isPopExtraUI, on); }

    // Identity.

    void setUserUUID(int id) { set(extend_, &UserExtendRef::userUUID, id); }
    void setNickName(std::string name) { set(extend_, &UserExtendRef::nickName, std::move(name)); }
    void setIconPath(std::string name) { set(extend_, &UserExtendRef::iconName, std::move(name)); }
    void setIsLoginInFBFirstTime(bool on) { set(extend_, &UserExtendRef::isLoginInFBFirstTime, on); }
    void setIsPresentCoinNext_FB(bool on) { set(extend_, &UserExtendRef::isPresentCoinNext_FB, on); }

    // Statistics.

    void addPayCash(float cash) { set(stats_, &UserStatRef::payCash, stats_.payCash + cash); }
    void addAllRewardAdSuccess(int count) { add(stats_, &UserStatRef::allRewardAdSuccess, count); }
    void addAllRewardAdShow(int count) { add(stats_, &UserStatRef::allRewardAdShow, count); }
    void setFirstEnterGameDay(int day) { set(stats_, &UserStatRef::firstEnterGameDay, day); }
    void addAllEnterGameDay(int days) { add(stats_, &UserStatRef::allEnterGameDay, days); }

    // The lists that the cloud save carries, in their saved form (UserLists.h).

    std::string propsVecDataToString() const { return savedList::encode(props_); }
    std::string scoreVecDataToString() const { return savedList::encode(scores_); }
    /// Replaces the scores of the levels that the text names, keeps the others, and saves nothing.
    void praseScoreVecDataFromString(std::string_view text) { savedList::decode(text, scores_); }

private:
    /// Stops at the ends of the range, so that an absurd amount from a server can't turn a fortune into a debt.
    static int cappedSum(int value, int delta);

    template <class Record, class Value>
    static void set(Record& record, Value Record::*field, Value value) {
        record.*field = std::move(value);
        record.save();
    }
    template <class Record>
    static void add(Record& record, int Record::*field, int delta) {
        set(record, field, cappedSum(record.*field, delta));
    }

    /// Calls `visit(state, key, list)` for each list.
    static void forEachList(auto& self, auto visit);
    void addId(std::vector<int>& ids, int id, SaveState state);
    void propsChanged(Refresh refresh) const;

    UserRef user_;
    UserExtendRef extend_;
    UserStatRef stats_;
    std::vector<PropRef> props_;
    std::vector<VideoRef> videos_;
    std::vector<MapGiftRef> mapGiftTimers_;
    LevelScores scores_;
    std::vector<int> teach_;
    std::vector<int> newTeach_;
    std::vector<int> dialogs_;
    std::vector<int> mapGifts_;
};
