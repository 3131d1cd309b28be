#pragma once

#include <functional>
#include <string>
#include <string_view>

/// What the special packs, the analytics, the level updates and the cloud save share in talking to the web service.
/// Nothing is retried, and a request that fails calls nobody. Whatever a reply says, it is not trusted.
namespace webService {

using BodyHandler = std::function<void(const std::string& body)>;

/// Posts to a path such as "/api/Dot/...". The service expects a separator before the first field, which is added here.
void post(std::string_view path, std::string_view form, BodyHandler onReply = {});
/// Fetches an address that a reply or the host gave, if it is a web address.
void download(const std::string& url, BodyHandler onBody);
/// The same for a picture, which is written to `path`. Bytes that are no picture are dropped.
void downloadPicture(const std::string& url, std::string path, BodyHandler onPicture = {});

/// Where the picture of that name is kept: always directly in the home. A plain name is used as it is.
std::string picturePath(std::string_view name);
/// Whether a file of the home may be one of those pictures.
bool isPictureFile(std::string_view fileName);
/// The text with those characters, and control characters, written as "%2F".
std::string escape(std::string_view text, std::string_view characters);

}  // namespace webService
