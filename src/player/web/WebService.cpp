/*
 * Sends the web requests of the game and passes on only replies that are worth reading. `post` and
 * `download` both go through `send`, which calls the handler for an OK status with a body that is
 * not empty; `downloadPicture` adds a decoding check and a file to that. The remaining functions
 * turn names into file names that stay in the home folder.
 */
#include "player/web/WebService.h"

#include "component/web/WebSettings.h"
#include "engine/base/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "engine/render/Image.h"

namespace webService {
namespace {

using namespace engine;

constexpr std::string_view kPictureEnding = ".png";

void send(HttpRequest request, BodyHandler onBody) {
    HttpClient::instance().send(std::move(request), [onBody = std::move(onBody)](const HttpResponse& response) {
        if (onBody && response.status == HttpResponse::kOk && !response.body.empty()) onBody(response.body);
    });
}

}  // namespace

void post(std::string_view path, std::string_view form, BodyHandler onReply) {
    std::string_view root = cc::WebSettings::instance().serverRoot;
    // Without a configured server nothing is sent, and the handler is never called.
    if (root.empty()) return;
    // The path brings its own slash, so "root/" and "/api" join as "root/api".
    if (root.ends_with('/')) root.remove_suffix(1);
    send({.url = fmt::format("{}{}", root, path), .method = HttpMethod::Post, .body = fmt::format("&{}", form)},
         std::move(onReply));
}

void download(const std::string& url, BodyHandler onBody) {
    if (isWebUrl(url)) send({.url = url}, std::move(onBody));
}

void downloadPicture(const std::string& url, std::string path, BodyHandler onPicture) {
    download(url, [url, path = std::move(path), onPicture = std::move(onPicture)](const std::string& bytes) {
        // A file can be whole and summed right and still not unpack, so only unpacking tells.
        if (!Image::decode(bytes)) return logWarning("{}: not a picture", url);
        // Written only after the check above, so bad bytes leave an earlier file at `path` as it
        // was, and before the handler runs.
        FileSystem::instance().write(path, bytes);
        if (onPicture) onPicture(bytes);
    });
}

std::string picturePath(std::string_view name) {
    // Both kinds of slash are escaped, so "a/b" becomes "a%2Fb.png" and can't point into another
    // folder.
    return (FileSystem::instance().home() + escape(name, "/\\")).append(kPictureEnding);
}

bool isPictureFile(std::string_view fileName) {
    return fileName.ends_with(kPictureEnding);
}

std::string escape(std::string_view text, std::string_view characters) {
    std::string escaped;
    for (const char character : text) {
        // Where `char` is signed, the bytes of UTF-8 letters would be negative and pass for
        // control characters below.
        const auto byte = static_cast<unsigned char>(character);
        if (byte < ' ' || characters.find(character) != std::string_view::npos) {
            escaped += fmt::format("%{:02X}", byte);
        } else {
            escaped += character;
        }
    }
    return escaped;
}

}  // namespace webService
