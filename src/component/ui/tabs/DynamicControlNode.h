#pragma once

/// One entry of a tab strip: its plate, its icon and its label.

#include <array>

#include "component/ui/UIBase.h"

namespace engine {
class Sprite;
}

namespace cc {

class AniPlayer;

/// In the order in which a layout lists an entry's three icons.
enum class TabState { Unselected, Selected, Locked };
constexpr int kTabStateCount = 3;

/// How a change is played.
struct TabMotion {
    float seconds = 0;
    UIBase::UIEaseType ease = UIBase::UIEaseType::None;

    /// Runs an action that lasts `seconds` with this ease, in place of the one from the change before.
    void play(engine::Node& node, engine::Action* action) const;
};

/// What all the entries of a strip share.
struct TabStyle {
    enum class LabelMode { Always, Never, SelectedOnly, UnselectedOnly };
    struct Look {
        std::string plate;
        engine::Vec2 iconAt;
    };

    std::array<Look, kTabStateCount> looks;
    LabelMode labelMode = LabelMode::Always;
    TabMotion iconMotion;
};

class DynamicControlNode : public engine::Node {
public:
    /// The icon and the label may be null. `iconActions` are by state.
    DynamicControlNode(AniPlayer* icon, std::array<int, kTabStateCount> iconActions, engine::Node* label);

    /// Takes on a state, a middle and a width; at once without a motion.
    void show(const TabStyle& style, TabState state, float x, float width, const TabMotion* motion);

    /// Whether this x of the strip lies on the entry, where it is or is going.
    bool covers(float x) const { return x >= left_ && x <= right_; }
    /// What hangs here moves with the entry, over all the strip's plates.
    engine::Node& tipAnchor() const { return *tipAnchor_; }

private:
    void showIcon(const TabStyle& style, TabState state, bool animated);

    engine::RefPtr<engine::Sprite> plate_;
    engine::RefPtr<AniPlayer> icon_;
    engine::RefPtr<engine::Node> label_;
    engine::RefPtr<engine::Node> tipAnchor_;
    std::array<int, kTabStateCount> iconActions_;
    float left_ = 0;
    float right_ = 0;
};

}  // namespace cc
