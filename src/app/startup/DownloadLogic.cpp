/*
 * Posts the app's id and version, then starts a separate download for each usable entry of the
 * list that comes back and hands its text to the level catalogue.
 */
#include "app/startup/DownloadLogic.h"

#include "common/LevelCatalogue.h"
#include "engine/base/Post.h"
#include "engine/io/Json.h"
#include "engine/net/Url.h"
#include "host/KivoSDK.h"
#include "player/web/WebService.h"

namespace {

namespace json = engine::json;

constexpr auto kListPath = "/api/Gamefile/getLevelFileAll";

bool isSwitchedOff(const json::Value& object) {
    // A missing status counts as 1, so only a 0 switches off an entry or the whole list.
    return json::getInt(object, "status", 1) == 0;
}

void downloadLevel(const json::Value& entry) {
    if (isSwitchedOff(entry)) return;
    // The version and address may sit in a nested "data" object or in the entry itself.
    const json::Value& source = json::has(entry, "data") ? json::get(entry, "data") : entry;
    const std::string version = json::getString(source, "sub_version");
    if (version.empty()) return;

    webService::download(json::getString(source, "file_url"), [version](const std::string& level) {
        // Both strings are copied, as the posted call may outlive this callback.
        engine::post([version, level] { LevelCatalogue::instance().replace(version, level); });
    });
}

void downloadLevels(const std::string& text) {
    const auto list = json::parseObject(text);
    if (!list || isSwitchedOff(*list)) return;
    for (const json::Value& entry : json::getElements(*list, "data")) downloadLevel(entry);
}

}  // namespace

void DownloadLogic::init() {
    engine::FormBody form;
    form.add("appid", KivoSDK::getConfig(HostSetting::AppId))
        .add("version", KivoSDK::getConfig(HostSetting::AppVersion));
    webService::post(kListPath, form.text(), downloadLevels);
}
