/*
 * Makes the player's picture at a given width, trying the social photo first and the chosen icon
 * after that. The result is null if neither can be made.
 */
#include "widgets/Avatar.h"

#include "engine/io/FileSystem.h"
#include "engine/nodes/Sprite.h"
#include "host/KivoSDK.h"
#include "player/cloud/DataServerManager.h"
#include "player/profile/UserManager.h"

namespace zun {
namespace {

constexpr auto kDefaultAvatar = "avatar/tx8.png";

engine::Sprite* createSocialPicture() {
    const std::string photo = DataServerManager::getFBImagePath(DataServerManager::instance().social().id);
    // Needs both a login and a photo already on disk; nothing is fetched here.
    if (!KivoSDK::isLogin() || !engine::FileSystem::instance().exists(photo)) return nullptr;
    return engine::Sprite::create(photo);
}

}  // namespace

engine::Sprite* createAvatarPicture(float width) {
    auto& user = UserManager::instance();
    // Gives the user the default icon before the name is read below, and so changes the profile,
    // not just this picture.
    if (user.extendRef().iconName.empty()) user.setIconPath(kDefaultAvatar);

    engine::Sprite* picture = createSocialPicture();
    if (!picture) picture = engine::Sprite::create(user.extendRef().iconName);
    // Scales both axes alike: a picture 200 wide, asked for at 100, gets 0.5 and keeps its
    // proportions.
    if (picture) picture->setScale(width / picture->getContentSize().width);
    return picture;
}

}  // namespace zun
