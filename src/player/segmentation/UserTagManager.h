#pragma once

#include "component/SingletonT.h"
#include "player/segmentation/UserTagModel.h"

/// Where the game reports what goes into the player's history. Nothing in the game reads it back.
class UserTagManager : public cc::SingletonT<UserTagManager> {
public:
    /// At start-up: reads the history, and records this launch.
    void load() {
        model_.load();
        model_.launch();
    }

    void addPayCash(PayType payId, float cash) { model_.pay(payId, cash); }
    void useProp(PropId propId) { model_.useProp(propId); }
    void failTopLevel() { model_.failTopLevel(); }
    void passTopLevel() { model_.passTopLevel(); }

private:
    UserTagModel model_;
};
