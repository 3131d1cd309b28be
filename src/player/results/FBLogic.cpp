/*
 * Passes the result of a login on, as flags for a failure or as the start of the cloud exchange
 * for a success, and ignores other social results.
 */
#include "player/results/FBLogic.h"

#include "host/KivoSDK.h"
#include "player/GameData.h"
#include "player/cloud/DataServerManager.h"

namespace {

using zun::DataServerManager;

void onLogin(bool ok) {
    GameData& game = GameData::instance();
    if (!ok) {
        game.isLoginOk = false;
        game.isServerRunning = false;
    } else if (game.isServerRunning) {
        // The exchange under way may be for another account.
        if (KivoSDK::isLogin()) KivoSDK::logout();
        // `isServerRunning` stays set, because the earlier exchange hasn't ended with this login.
        game.isLoginOk = false;
    } else {
        DataServerManager::instance().loadingServeData(DataServerManager::WithServer::Yes);
    }
}

}  // namespace

void FBLogic::init() {
    KivoSDK::instance().onSNSCallback = [](SocialResult kind, bool ok, int) {
        if (kind == SocialResult::Login) onLogin(ok);
    };
}
