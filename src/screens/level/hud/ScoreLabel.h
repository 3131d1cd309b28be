#pragma once

#include "board/model/ItemKinds.h"
#include "component/ui/UIBase.h"

/// A few words or points that float over the board. Giving it its text starts the motion that the layout has for it,
/// after which it removes itself.
class ScoreLabel : public cc::CreateT<ScoreLabel, engine::Node> {
public:
    /// The item that it speaks of decides the colour of its outline.
    ScoreLabel(GameItemType type, Colour colour);

    static engine::Color getColorbyItemType(GameItemType type, Colour colour);
    void setString(const std::string& text);

private:
    cc::UIBase& label_;
};
