#include "forms/profile/UIFormChooseIcon.h"

#include <fmt/format.h>

#include "common/RefreshEvents.h"
#include "component/ui/UIManager.h"
#include "component/ui/lists/UIFlowLayoutPanel.h"
#include "component/ui/lists/UIListView.h"
#include "engine/nodes/Sprite.h"
#include "player/profile/UserManager.h"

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
    return fmt::format("avatar/tx{}.png", index + 1);
}

}  // namespace

UIFormChooseIcon::UIFormChooseIcon(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    initListView();
    initIcon();
}

void UIFormChooseIcon::initListView() {
    auto* list = find<cc::UIListView>(kList);
    if (!list) return;
    auto& ui = cc::UIManager::instance();

    for (int rowIndex = 0; rowIndex < kRows; ++rowIndex) {
        auto* row = ui.createUIControlByName<cc::UIFlowLayoutPanel>(getFormName(), kRow);
        for (int column = 0; row && column < kColumns; ++column) {
            cc::UIBase* cell = ui.createUIControlByName(getFormName(), kCell);
            if (!cell) continue;
            row->pushBack(cell);
            cells_.emplace_back(cell);
        }
        list->pushBackCustomItem(row);
    }
    list->forceDoLayout();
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
    for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->showElement(kInUseMark, pictureInCell(i) == inUse);
}

}  // namespace zun
