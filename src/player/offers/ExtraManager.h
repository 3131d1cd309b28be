#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/tables/Goods.h"
#include "component/SingletonT.h"
#include "host/KivoSDK.h"
#include "host/PayType.h"

namespace engine {
class Texture;
}

/// The special packs: bundles that the web service announces for a range of days, each to be bought once.
/// The list is asked for at start-up and arrives some time later, or not at all; until then there are no packs.
///
/// A pack that the player asks the store for is saved with its goods, since the store may answer after its season,
/// or at a start whose list is late or never comes.
class ExtraManager : public cc::SingletonT<ExtraManager> {
public:
    struct PayInfo {
        std::string key;  ///< The title followed by the id.
        PayType id{};
        std::string pictureUrl;
        std::vector<RewardInfo> goods;
        /// The first and last day of the sale, as `Tools::getDayNumber` counts; 0 if it could not be read.
        int startDay = 0;
        int endDay = 0;
    };

    /// Reads which packs have been bought, and asks for the list.
    void loadAllExtaData();
    /// Takes the packs of a reply that are sound and not known yet, and fetches the pictures that are not on disk.
    void prasePayInfo(std::string_view body);
    /// Called when a list has been read.
    std::function<void()> onPacksArrived;

    const std::map<PayType, PayInfo>& packs() const { return packs_; }
    /// On sale today, and not bought yet.
    bool checkIsCanBeBuy(const PayInfo& pack) const;
    /// Of the packs that can be bought, the one with the lowest id; null if there is none.
    const PayInfo* firstOnSale() const;
    bool checkHasNoBuyPay() const { return firstOnSale() != nullptr; }
    /// Marks a pack as bought, and saves that.
    void buyCompleteFunc(const std::string& key);

    /// The player has asked the store for this pack: saves its key and goods until it is paid. Each id holds a
    /// purchase for each pack that was tapped under it, as for one id in two seasons; a pack tapped again is the
    /// same purchase, which becomes the last tapped of its id.
    void holdForPurchase(const PayInfo& pack);
    /// The store has answered a purchase under this id with something other than "paid". The store names only the id,
    /// so the answer is taken as the last tap's.
    void noteAnswer(PayType id, PayStatus status);
    /// What a purchase under this id pays for, since the store names only the id: of the packs held under it, the
    /// last tapped whose last answer was not "cancelled", or the last tapped of all where each was cancelled; or else
    /// the one of that id in the list. Nothing if neither is there. A held pack has only its key, id and goods.
    std::optional<PayInfo> packPaidFor(PayType id) const;
    /// The pack has been paid for: its hold goes, if it has one.
    void releaseHold(const PayInfo& pack);

    /// From the home or the texture cache; null until it has been downloaded.
    static engine::Texture* pictureOf(const PayInfo& pack);

private:
    void load();
    void save() const;
    void downloadPictures() const;

    std::map<PayType, PayInfo> packs_;
    std::map<std::string, bool> bought_;  ///< By key, as it is saved.
};
