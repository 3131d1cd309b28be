#include "app/Application.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "app/scenes/MeadowBars.h"
#include "app/scenes/SaveFailureNotice.h"
#include "app/startup/PreloadScene.h"
#include "app/startup/RefusalScreen.h"
#include "component/resources/FileEncryptManager.h"
#include "component/resources/StartupConfig.h"
#include "component/web/WebSettings.h"
#include "engine/base/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Files.h"
#include "engine/io/Inventory.h"
#include "engine/io/SavedValues.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Signals.h"
#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"
#include "host/KivoSDK.h"
#include "host/desktop/DesktopHost.h"
#include "player/results/PaymentLogic.h"
#include "player/segmentation/UserTagModel.h"
#include "player/web/WebService.h"

namespace zun {
namespace {

using namespace engine;

constexpr Size kDesignSize{720, 1280};
/// The most of the screen that backgrounds and layouts are drawn to fill (docs/layouts.md). A screen of another shape
/// shows this much in the middle, between bars.
constexpr Size kLargestVisibleSize{960, 1560};
constexpr auto kCountryPath = "api/Index/getCountryCode";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string defaultHome() {
    if (const auto data = environment("XDG_DATA_HOME"); !data.empty()) return data + "/thistledown";
    const auto user = environment("HOME");
    return (user.empty() ? "." : user) + "/.local/share/thistledown";
}

/// The build puts the programs in bin/, beside content/.
std::string defaultContent() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content";
}

/// Nothing where the content is there. A refusal is logged.
std::optional<Refusal> openContent(const std::string& folder) {
    FileSystem::instance().setContentRoot(folder);
    cc::FileEncryptManager::active();
    inventory::check();
    if (FileSystem::instance().read(PreloadScene::kPreloadList)) return std::nullopt;
    Refusal refusal{RefusalKind::Other, folder + ": the game's content is not there"};
    logError("{}", refusal.line);
    return refusal;
}

/// The files of the home that the game replaces whole, through drafts that a kill may leave behind.
bool isWrittenWhole(std::string_view file) {
    return file == UserTagModel::kFileName || webService::isPictureFile(file);
}

/// Nothing where the saves are open. A refusal is logged where it is found.
std::optional<Refusal> openSaves(const std::string& folder) {
    if (!FileSystem::instance().setHome(folder))
        return Refusal{RefusalKind::Other, FileSystem::instance().homeRefusal()};
    const std::string& home = FileSystem::instance().home();
    const auto result = SavedValues::instance().open(home);
    const bool isOurs = result != SavedValues::OpenResult::InUse && result != SavedValues::OpenResult::Failed;
    if (!isOurs) return SavedValues::instance().refusal().value_or(Refusal{});
    // Only once the home is ours: another running game's draft, in the middle of its write, looks the same.
    removeDrafts(home, isWrittenWhole);
    return std::nullopt;
}

/// The design's size on the frame, for the game and for a refusal alike.
void fitTheDesign() {
    auto& config = StartupConfig::instance();
    // A frame too wide to be any of the shapes keeps this one, which shows the design's whole height.
    config.setResolutionType(ResolutonType::Tablet4By3);
    config.init();
    Viewport& viewport = Viewport::instance();
    viewport.setDesignResolution(kDesignSize,
                                 config.fitsHeight() ? Viewport::Fit::FixedHeight : Viewport::Fit::FixedWidth);
    viewport.setLargestVisibleSize(kLargestVisibleSize);
}

void useServer(const std::string& url) {
    HttpClient::instance().setOffline(url.empty());
    if (url.empty()) return;
    auto& web = cc::WebSettings::instance();
    web.serverRoot = web.challengeRoot = url.ends_with('/') ? url : url + '/';
    web.geolocationUrl = web.serverRoot + kCountryPath;
}

}  // namespace

Application::~Application() {
    shutDown();
}

bool Application::open(const GameOptions& options) {
    // Before anything that may refuse, whose window has this size too.
    Viewport::instance().setFrameSize(options.size ? options.size->toSize()
                                                   : StartupConfig::instance().getDesktopFrameSize());
    refusal_ = openContent(options.content.empty() ? defaultContent() : options.content);
    if (refusal_) return false;
    // A limit on the size of files is then a save that fails, which the player is told of, not a silent end.
    signals::failWritesPastTheSizeLimit();
    refusal_ = openSaves(options.home.empty() ? defaultHome() : options.home);
    if (refusal_) return false;
    useServer(options.server);
    host_ = std::make_shared<DesktopHost>(DesktopHost::Settings{.serverRoot = cc::WebSettings::instance().serverRoot,
                                                                .version = THISTLEDOWN_VERSION,
                                                                .priceList = PaymentLogic::priceList});
    KivoSDK::setHost(host_);
    return true;
}

void Application::showRefusal() const {
    fitTheDesign();
    refusalScreen::open(refusal_.value_or(Refusal{}));
}

void Application::launch() {
    fitTheDesign();
    Director::instance().setBars(make<MeadowBars>());
    saveFailureNotice::watch();
    Director::instance().replaceScene(PreloadScene::create());
}

}  // namespace zun
