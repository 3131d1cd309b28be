/*
 * Builds a floating text from a layout label, with an outline chosen once in the constructor.
 * `setString` then fills in the text and starts the motion, whose end takes the node out of the
 * scene.
 */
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

/// Points are outlined in the hue of the piece that earned them.
struct PieceOutline {
    Colour colour;
    engine::Color outline;
};
constexpr std::array<PieceOutline, kColourCount> kPieceOutlines{{
    {Colour::Red, {246, 80, 80}},
    {Colour::Brown, {255, 78, 0}},
    {Colour::Yellow, {255, 180, 0}},
    {Colour::Green, {47, 232, 53}},
    {Colour::Blue, {47, 162, 243}},
    {Colour::Purple, {157, 60, 255}},
}};

}  // namespace

ScoreLabel::ScoreLabel(GameItemType type, Colour colour) : label_(addLayoutPart(*this, kLayout, kLabel)) {
    if (auto* text = label_.find<cc::UILabelTTF>(kLabel)) text->setOutlineColor(getColorbyItemType(type, colour));
}

// Only pieces have a hue of their own. Other items, and a piece whose colour is not in the table,
// get the plain outline.
engine::Color ScoreLabel::getColorbyItemType(GameItemType type, Colour colour) {
    if (type != GameItemType::Piece) return kPlainOutline;
    for (const PieceOutline& piece : kPieceOutlines)
        if (piece.colour == colour) return piece.outline;
    return kPlainOutline;
}

void ScoreLabel::setString(const std::string& text) {
    namespace act = engine::act;
    label_.setLabel(kLabel, text);
    engine::Action* motion = cc::KivoActionDataManager::instance().getGameActionBy(label_.getEnterActionId());
    // The action runs on the inner label, but its last step removes this whole node, so nobody
    // should count on the node once the motion is over.
    label_.runAction(act::sequence({motion, act::call([this] { removeFromParent(); })}));
}
