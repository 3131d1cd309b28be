/*
 * Fills a 3 by 3 grid and gives each cell the picture that its index names. That path is also what
 * a tap stores and what the mark is compared with, so pictures need no separate ids.
 */
#include "forms/profile/UIFormChooseIcon.h"

#include <fmt/format.h>

#include "common/RefreshEvents.h"
#include "engine/nodes/Sprite.h"
#include "player/profile/UserManager.h"
#include "widgets/CellGrid.h"

namespace zun {
namespace {

constexpr auto kList = "tb1";
constexpr auto kRow = "tb2";
constexpr auto kCell = "or2";
constexpr auto kCellButton = "bt2";
constexpr auto kInUseMark = "or3";

constexpr int kRows = 3;
constexpr int kColumns = 3;

std::string pictureInCell(std::size_t index) {
    // Files count from 1: index 0 gives "avatar/tx1.png", index 8 "avatar/tx9.png".
    return fmt::format("avatar/tx{}.png", index + 1);
}

}  // namespace

UIFormChooseIcon::UIFormChooseIcon(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    // Must come before `initIcon`, which walks the cells that this creates.
    initListView();
    initIcon();
}

void UIFormChooseIcon::initListView() {
    cells_ = fillGrid(*this, {kList, kRow, getFormName(), kCell, kRows, kColumns});
}

void UIFormChooseIcon::initIcon() {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const std::string picture = pictureInCell(i);
        cells_[i]->addToElement(kCellButton, engine::Sprite::create(picture));
        cells_[i]->onTap(kCellButton, [this, picture] { choose(picture); });
    }
    markChoice();
}

void UIFormChooseIcon::choose(const std::string& picture) {
    UserManager::instance().setIconPath(picture);
    markChoice();
    refresh::fire(refresh::kAvatarOnProfile);
    refresh::fire(refresh::kAvatarOnMap);
    runOutAction();
}

void UIFormChooseIcon::markChoice() {
    const std::string& inUse = UserManager::instance().extendRef().iconName;
    // Sets the mark on or off in each cell, which also clears the previous choice. If the stored
    // name matches no cell, none is marked.
    for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->showElement(kInUseMark, pictureInCell(i) == inUse);
}

}  // namespace zun
