#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// "fb_follow": invites the player to the game's page on the social network, whose address is in `ProgramSettings`.
class UIFormFBook : public cc::CreateSimpleT<UIFormFBook, cc::UICustomBase> {
public:
    explicit UIFormFBook(cc::CustomControlCreateFuncParameters&& parameters);
};

}  // namespace zun
