#pragma once

#include <functional>

namespace zun {

/// Makes the gift due, unless the player has logged in before.
void earnLoginGift();

/// Announces the gift for the first social login, and then hands it over. The gift stays due until its gems have been
/// granted, so quitting half way loses nothing. `onHandedOver` runs once the reward pop-up is up, or can't be.
void showLoginGift(std::function<void()> onHandedOver = {});

}  // namespace zun
