#include "screens/level/hud/ScoreLabel.h"

#include <array>

#include "component/actions/KivoActionDataManager.h"
#include "component/ui/labels/UILabelTTF.h"
#include "engine/actions/Actions.h"
#include "widgets/LayoutPart.h"

namespace {

constexpr auto kLayout = "battleui";
constexpr auto kLabel = "tb6";

constexpr engine::Color kPlainOutline{238, 207, 133};
/// By colour number, from 1.
constexpr std::array<engine::Color, 6> kPieceOutlines{
    {{47, 162, 243}, {47, 232, 53}, {255, 78, 0}, {157, 60, 255}, {246, 80, 80}, {255, 180, 0}}};

}  // namespace

ScoreLabel::ScoreLabel(GameItemType type, Colour colour) : label_(addLayoutPart(*this, kLayout, kLabel)) {
    if (auto* text = label_.find<cc::UILabelTTF>(kLabel)) text->setOutlineColor(getColorbyItemType(type, colour));
}

engine::Color ScoreLabel::getColorbyItemType(GameItemType type, Colour colour) {
    const auto index = static_cast<std::size_t>(colour) - 1;
    return type == GameItemType::Piece && index < kPieceOutlines.size() ? kPieceOutlines[index] : kPlainOutline;
}

void ScoreLabel::setString(const std::string& text) {
    namespace act = engine::act;
    label_.setLabel(kLabel, text);
    engine::Action* motion = cc::KivoActionDataManager::instance().getGameActionBy(label_.getEnterActionId());
    label_.runAction(act::sequence({motion, act::call([this] { removeFromParent(); })}));
}
