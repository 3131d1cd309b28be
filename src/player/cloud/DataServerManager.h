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
        Overwrite,        ///< The player has seen both saves, and chose this one.
    };
    using PushCallback = std::function<void(bool ok, const std::string& message)>;

    /// Reads the social profile and fetches its picture; with the server, also starts an exchange unless one runs.
    void loadingServeData(WithServer withServer);
    /// Empty until it has been read.
    const SocialProfile& social() const { return social_; }
    const StorageDataKit& lastPulledSave() const { return lastPulledSave_; }

    /// Replaces the top level, gems, coins, boosters, scores and stars.
    void syncCloudToLocal(const StorageDataKit& kit);
    void syncLocalToCloud(Push push = Push::UnlessFurtherOn, PushCallback done = {});

    static SocialProfile parseFBInfo(std::string_view text);
    /// The file exists once the picture has been downloaded.
    static std::string getFBImagePath(std::string_view id);
    /// A name of more than `width` bytes is cut short, with "...". A character outside ASCII is two wide.
    static std::string formatNickname(std::string_view name, std::size_t width);

private:
    void configureClient();
    void registerAndPull();
    void pullCloudData();
    void postSave(PushCallback done);

    cc::ServerFunction client_;
    bool isClientConfigured_ = false;
    SocialProfile social_;
    StorageDataKit lastPulledSave_;
};

}  // namespace zun
