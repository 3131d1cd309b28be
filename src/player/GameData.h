#pragma once

#include <map>
#include <string>
#include <string_view>

#include "board/model/PlayKinds.h"
#include "component/SingletonT.h"
#include "host/PayType.h"

namespace cc {
class UILabelBase;
}
namespace zun {
class UIFormMainMenu;
}

/// What the screens tell each other while the game runs. None of it is saved: that is `UserManager`.
class GameData : public cc::SingletonT<GameData> {
public:
    /// A price as the player's own store gives it.
    struct LocalPrice {
        std::string price;  ///< Ready to show.
        float amount = 0;
        std::string currency;
    };

    /// At start-up, after the profile: takes the level and map from it, and the version and prices from the host.
    void loadAll();
    void loadVersion();
    void readLocalPayInfo();
    /// From the host's JSON object of prices by pay id. A pay id keeps the first price that it is given.
    void addLocalPrices(std::string_view text);
    /// Replaces the label's text with the store's own price, if there is a label and the store gave a price.
    void showLocalPrice(PayType payId, cc::UILabelBase* label) const;

    // The level about to be played, or being played.
    int mapId = 0;
    int levelId = 0;
    int livesAtStart = 0;  ///< Before one was taken for the play. 0 if none was, or it has been given back.
    bool isUnlimitedLivesPlay = false;
    std::map<PropId, bool> prevPropSelection;  ///< Whether each pre-level booster is chosen.
    int reservedCoins = 0;                     ///< The price of those that are chosen and not in stock.
    float boardScale = 1;                      ///< A cell is drawn 70 times this wide.
    int reviveCount = 0;                       ///< Continues bought in this level.
    bool isReviveUsed = false;
    bool isReGiftHidden = false;  ///< The player asked not to see the revive pack again.
    bool isReGiftForced = false;

    // How it went, for the win form and the map.
    int oldStarCount = 0;  ///< The level's stars before this play.
    bool isStarImproved = false;
    int winCoins = 0;               ///< What the win paid for its new stars, which "win" shows.
    bool isNewLevelUnlock = false;  ///< The map still has to walk to the new level.
    bool isNewMap = false;
    int failCount = 0;

    // The scenes.
    zun::UIFormMainMenu* mapForm = nullptr;  ///< While the map is open.
    bool isSwitchRunning = false;            ///< A scene switch has begun, and the new scene is not built yet.
    bool isCurtainShown = true;              ///< The last switch went behind the loading curtain.

    // The social login and its exchange with the server. Each "ok" is true until that step fails.
    bool isLoginOk = true;
    bool isRegisterOk = true;
    bool isPullOk = true;
    bool isPullConflict = false;
    bool isPullNoConflict = false;
    bool isServerRunning = false;

    // From the host.
    std::string version;
    std::map<PayType, LocalPrice> localPrices;
};
