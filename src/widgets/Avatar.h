#pragma once

namespace engine {
class Sprite;
}

namespace zun {

/// The player's picture, scaled to a width: the social network's while they are logged in and it has been fetched,
/// else the one that they chose. A player who has chosen none is given one. Null if it can't be loaded.
engine::Sprite* createAvatarPicture(float width);

}  // namespace zun
