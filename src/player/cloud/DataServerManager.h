#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "component/SingletonT.h"
#include "component/web/ServerFunction.h"
#include "player/cloud/StorageDataKit.h"

namespace zun {

/// The player's social profile, and the copy of their progress on the web service.
///
/// A login starts an exchange: the player is registered, once for each device, and the cloud save is pulled. It ends
/// by setting one of the login flags of `GameData`, which the waiting form watches; a failure also logs the player out.
/// A pull never changes the profile: only the player's choice does, through `syncCloudToLocal`.
///
/// A login is whole once its pull has settled, with no conflict or with the player's choice; one that a kill cut short
/// is to be tried again at the next start. A push that fails waits in the save, and is sent again by `pushIfWaiting`.
///
/// Every push looks at the cloud save first. A choice to keep this device's save is a choice against the cloud save
/// that was shown. Should a look find that the cloud has moved on from it to a save that is further on, nothing is
/// pushed, and the player is to choose again (`isChoiceDue` and `refresh::kCloudChoiceDue`).
class DataServerManager : public cc::SingletonT<DataServerManager> {
public:
    struct SocialProfile {
        std::string id;
        std::string name;
        std::string pictureUrl;
    };

    enum class WithServer { No, Yes };
    enum class Push {
        UnlessFurtherOn,  ///< Looks first, and leaves a cloud save with a higher top level alone.
        /// Looks first too: the player has seen `lastPulledSave()` beside this device's save and chose this one. A
        /// cloud save that has moved further on since then is left alone, and the player is asked again.
        Overwrite,
    };
    using PushCallback = std::function<void(bool ok, const std::string& message)>;

    /// Reads the social profile and fetches its picture; with the server, also begins a login and starts its exchange,
    /// unless one runs.
    void loadingServeData(WithServer withServer);
    /// Empty until it has been read.
    const SocialProfile& social() const { return social_; }
    const StorageDataKit& lastPulledSave() const { return lastPulledSave_; }

    /// Replaces the top level, gems, coins, boosters, scores and stars.
    void syncCloudToLocal(const StorageDataKit& kit);
    /// A choice to overwrite that has not reached the cloud stays the kind of every push until one carries it, and
    /// with it the save that it was made against.
    void syncLocalToCloud(Push push = Push::UnlessFurtherOn, PushCallback done = {});
    /// Sends again a push that failed or was cut short, unless one is out, the player is logged out, or the login is
    /// still to settle.
    void pushIfWaiting();
    /// A push to overwrite found the cloud moved on from the save that the player chose against, and further on than
    /// this device: the player is to choose again, against `lastPulledSave()`, which is what the cloud holds now.
    bool isChoiceDue() const;

    /// A login begins: until it settles, the next start takes it up again. A push that waits from before it looks first
    /// again, since this login's own pull and choice take the place of any earlier choice to overwrite.
    static void beginLogin();
    /// Its pull has settled: there was no conflict, or the player has chosen.
    static void settleLogin();
    /// The player is logged in, and the login's pull never settled.
    static bool isLoginToSettle();

    static SocialProfile parseFBInfo(std::string_view text);
    /// The file exists once the picture has been downloaded.
    static std::string getFBImagePath(std::string_view id);
    /// A name of more than `width` bytes is cut short, with "...". A character outside ASCII is two wide.
    static std::string formatNickname(std::string_view name, std::size_t width);

private:
    /// Refused: the look before it found the cloud further on. Only a push that failed is tried again.
    enum class PushEnd { Stored, Refused, Failed };
    using PushEnded = std::function<void(PushEnd end, const std::string& message)>;

    void configureClient();
    void registerAndPull();
    void pullCloudData();
    void sendPush(Push push, PushCallback done);
    void lookThenPost(Push push, PushEnded ended);
    void askAgain(StorageDataKit cloud, const PushEnded& ended);
    void postSave(PushEnded ended);
    /// Only the latest push asked for ends the wait: one that ends after a later one was asked for carried less.
    void endPush(int number, PushEnd end);

    cc::ServerFunction client_;
    bool isClientConfigured_ = false;
    SocialProfile social_;
    StorageDataKit lastPulledSave_;
    bool hasFoundCloudMovedOn_ = false;
    int pushesAsked_ = 0;
    int pushesOut_ = 0;
};

}  // namespace zun
