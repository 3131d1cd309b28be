/*
 * Builds one node tree from many skeletons: add() clones a loaded skeleton into stills, either
 * stopped at even steps through each chosen animation or wearing each skin, and addRow() sets them
 * in frames under a title. All rows share size_ as their cursor: its height is where the next line
 * starts, its width how far right frames and texts reach. Since y points up, rows descend through
 * negative y, and a row must add its own height before the next one is placed.
 */
#include "preview/StripSheet.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>

#include "component/animation/SkeletonAnimation.h"
#include "engine/nodes/DrawNode.h"
#include "engine/text/Label.h"

namespace preview {

using namespace engine;

struct StripSheet::Still {
    cc::SkeletonAnimation* node;
    std::string caption;
};

namespace {

constexpr float kFontSize = 15;
constexpr float kLineHeight = 20;
constexpr float kGap = 4;
constexpr float kSmallestCell = 70;
// Limits rows of frames only: a single frame wider than this, or a long title, still widens the
// sheet.
constexpr float kWidestRow = 1900;
constexpr float kCrossArm = 5;
constexpr Rgba kFrameColor{0, 0, 0, 40};
constexpr Rgba kCrossColor{255, 255, 255, 110};

/// The bounds of all that the skeleton shows now, and of its origin.
Rect boundsOf(cc::SkeletonAnimation& node) {
    Rect bounds;
    const skeleton::Skeleton& pose = node.getSkeleton();
    for (const skeleton::Slot& slot : pose.slots()) {
        const skeleton::Attachment* attachment = pose.attachmentOf(slot);
        // Slots that show nothing, for want of a texture or by zero alpha, must not enlarge the
        // cell.
        if (!attachment || !attachment->texture || slot.color().a == 0) continue;
        const Vec2 corner = attachment->quad.bottomLeft.position;
        const Vec2 extent = attachment->quad.topRight.position - corner;
        bounds = bounds.united(slot.bone->world.apply(Rect::at(corner, {extent.x, extent.y})));
    }
    return bounds;
}

Rect squareAroundOrigin(float side) {
    return {-side / 2, -side / 2, side, side};
}

// An empty list accepts every name. With no flags set, "*" also matches a slash, so "walk*" takes
// "walk/left".
bool matchesAny(const std::vector<std::string>& patterns, const std::string& name) {
    const auto matches = [&name](const std::string& pattern) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; };
    return patterns.empty() || std::ranges::any_of(patterns, matches);
}

std::string titleOf(const std::string& skeletonName, const skeleton::Animation& animation) {
    std::string title = fmt::format("{} / {}   {:.2f} s", skeletonName, animation.name, animation.duration);
    for (const skeleton::Event& event : animation.events)
        title += fmt::format("   {} at {:.2f}", event.name(), event.time);
    return title;
}

}  // namespace

StripSheet::StripSheet(StripOptions options) : options_(std::move(options)), root_(Node::create()) {}

bool StripSheet::add(const std::string& name) {
    const auto* model = cc::SkeletonAnimation::createWithFile(name);
    if (!model || (!options_.skin.empty() && !model->findSkin(options_.skin))) return false;
    // Each still is a clone with a pose of its own, so setting the time of one leaves the others
    // as they are.
    const auto still = [model](const std::string& skin, const skeleton::Animation* animation, float time) {
        cc::SkeletonAnimation* node = model->clone();
        node->setPlaying(false);
        node->setSkin(skin);
        if (animation) node->setAnimation(0, animation->name, false)->setTime(time);
        return node;
    };

    for (const skeleton::Animation& animation : model->getData().animations) {
        if (!matchesAny(options_.animations, animation.name)) continue;
        std::vector<Still> stills;
        // With 8 frames, a 1.4 s animation is shown at 0.00, 0.20 and so on to 1.40: dividing by
        // one less than the count puts the last still on the very end, and needs at least 2
        // frames. An animation without duration gets a single still, at 0.
        for (int frame = 0; frame < (animation.duration > 0 ? options_.frames : 1); ++frame) {
            const float time = animation.duration * frame / (options_.frames - 1);
            stills.push_back({still(options_.skin, &animation, time), fmt::format("{:.2f}", time)});
        }
        addRow(titleOf(name, animation), stills);
    }

    std::vector<Still> skins;
    for (const skeleton::Skin& skin : model->getData().skins)
        skins.push_back({still(skin.name, nullptr, 0), skin.name});
    // This looks at all the skeleton's animations, not at those that matched: two skins get their
    // row even if no pattern matched, while a lone skin gets one only where there is nothing to
    // animate.
    if (options_.skin.empty() && (skins.size() > 1 || model->getData().animations.empty()))
        addRow(name + " / skins", skins);
    return true;
}

void StripSheet::addRow(const std::string& title, const std::vector<Still>& stills) {
    // One view serves the whole row, so the origin sits at the same place in each frame and
    // movement can be compared. A fixed cell is used as given; otherwise the view grows from the
    // smallest square to hold every still.
    Rect view = squareAroundOrigin(options_.cell > 0 ? options_.cell : kSmallestCell);
    for (const Still& still : stills) {
        if (options_.cell == 0) view = view.united(boundsOf(*still.node));
    }
    const Size cell = view.size() * options_.zoom;

    addText(title, {kGap, -size_.height});
    size_.height += kLineHeight;
    float left = kGap;
    for (const auto& [node, caption] : stills) {
        // Cells 300 wide start at 4, 308 and so on up to 1524; a seventh would end at 2128, so it
        // wraps. The first test keeps a cell that is too wide by itself from wrapping for ever
        // onto empty lines.
        if (left > kGap && left + cell.width > kWidestRow) {
            left = kGap;
            size_.height += cell.height + kLineHeight;
        }
        const Rect frame = Rect::at({left, -size_.height - cell.height}, cell);
        // The view's origin is its lower left corner as seen from the skeleton. A 70 unit view
        // starts at -35, so at zoom 1 the skeleton stands 35 right of and above the frame's
        // corner.
        const Vec2 origin = frame.origin() - view.origin() * options_.zoom;
        DrawNode* backdrop = DrawNode::create(1);
        backdrop->drawSolidRect(frame, kFrameColor);
        for (const Vec2& arm : {Vec2(kCrossArm, 0), Vec2(0, kCrossArm)})
            backdrop->drawLine(origin - arm, origin + arm, kCrossColor);
        root_->addChild(backdrop);

        node->setPosition(origin);
        node->setScale(options_.zoom);
        root_->addChild(node);
        // The frame's origin is its lower left corner, so the caption hangs below the frame, in
        // the line height added after each line of cells.
        addText(caption, frame.origin());
        left += cell.width + kGap;
        size_.width = std::max(size_.width, left);
    }
    size_.height += cell.height + kLineHeight + kGap;
}

void StripSheet::addText(const std::string& text, Vec2 topLeft) {
    Label* label = Label::create(text, "", kFontSize);
    label->setAnchorPoint({0, 1});
    label->setPosition(topLeft);
    root_->addChild(label);
    size_.width = std::max(size_.width, topLeft.x + label->getContentSize().width + kGap);
}

}  // namespace preview
