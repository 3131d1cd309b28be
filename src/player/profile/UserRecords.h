#pragma once

/// The three flat records of the saved profile. The initial values are those of a new player. Times are Unix seconds.
/// Read them through `UserManager`, and change them through its setters.

#include <string>

/// Lives come back by themselves up to here. Rewards may give more.
inline constexpr int kFullLives = 5;

/// Progress, lives and money.
struct UserRef {
    int mapId = 0;
    int topLevelId = 1;            ///< The highest level that is open.
    int energy = kFullLives;       ///< Lives.
    int updateTime = 0;            ///< When the wait for the next life began.
    int primaryCurrency = 0;       ///< Gems.
    int secondaryCurrency = 1000;  ///< Coins.
    int totalStarCount = 0;
    bool isNewPlayer = true;  ///< The first-run gifts are still to be given.
    bool isFirstTimeEnterMapCover = true;
    bool isFirstMapTeachingComplete = false;
    bool isFirstTimeEnterGame = true;
    bool isCalculateStarCount = true;  ///< Start-up must count the stars again.

    int getTopLevelId() const { return topLevelId; }

    void load();
    void save() const;
};

/// Daily counters, marks and identity. The music and sound switches of `cc::SoundManager` load and save with it.
struct UserExtendRef {
    std::string nextSignInDate;    ///< See `daily::signInDateText`.
    std::string day;               ///< The day number of the last start.
    int notConsumeEnergyBuff = 0;  ///< When unlimited lives end.
    bool revivalGiftValueHasBuy = false;
    int signLevel = 1;  ///< The sign-in day to claim next: 1 to 7, then 8.
    int shopCount = 1;  ///< Free gems taken today.
    int shopTime = 0;
    int doubleCoin = 0;   ///< Coin doublings today.
    int reviveCount = 0;  ///< Continues by video today.
    bool isCanGetDailySignInGift = true;
    bool isPopUpFreeLife = false;
    bool isPopExtraUI = false;  ///< The special packs have popped up today.
    bool isTouchedFllow = false;
    bool isPopFllowThisDay = false;
    bool isPopUpOpenScene = true;  ///< The opening story is still to be shown.
    bool isRemoveAd = false;
    std::string nickName;
    std::string iconName;
    bool isLoginInFBFirstTime = true;
    int userUUID = 0;
    bool isPresentCoinNext_FB = false;  ///< The gift for the first social login is still to be given.

    void load();
    void save() const;
};

/// Totals over the player's whole time with the game.
struct UserStatRef {
    float payCash = 0;
    int allRewardAdSuccess = 0;
    int allRewardAdShow = 0;
    int firstEnterGameDay = 0;  ///< A day number.
    int allEnterGameDay = 0;

    void load();
    void save() const;
};
