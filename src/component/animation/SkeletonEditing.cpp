// The part of SkeletonAnimation that changes pictures and timelines while the game runs.

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "component/animation/SkeletonAnimation.h"
#include "engine/io/FileSystem.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Atlas.h"

namespace cc {

using namespace engine;
using namespace engine::skeleton;

namespace {

// Accepts null, so the result of a look-up can be passed in unchecked.
bool isRegion(const Attachment* attachment) {
    return attachment && attachment->kind == Attachment::Kind::Region;
}

/// Null if there is no such picture, or if it is a file that is showing already.
const SpriteFrame* findImage(const std::string& image, const Texture* showing) {
    // A file wins over a sprite frame of the same name; the frame cache is asked only if no such
    // file exists.
    if (!FileSystem::instance().exists(image)) return SpriteFrameCache::instance().getSpriteFrameByName(image);
    Texture* texture = TextureCache::instance().addImage(image);
    return texture && texture != showing ? make<SpriteFrame>(*texture) : nullptr;
}

// The lowest and highest slot index, both included. Slots in between need not be keyed.
struct SlotRange {
    int first;
    int last;
};

// Timelines that drive bones are skipped, since their targets are not slots. Slot targets 4, 2 and
// 7 widen the range from 4-4 to 2-4 to 2-7; with no slot timeline there is no range.
std::optional<SlotRange> slotsKeyedBy(const skeleton::Animation& animation) {
    std::optional<SlotRange> range;
    for (const skeleton::Timeline& timeline : animation.timelines) {
        if (drivesBone(timeline.channel)) continue;
        const SlotRange old = range.value_or(SlotRange{timeline.target, timeline.target});
        range = {std::min(old.first, timeline.target), std::max(old.last, timeline.target)};
    }
    return range;
}

}  // namespace

bool SkeletonAnimation::setAttachmentImage(std::string_view slotName, std::string_view attachmentName,
                                           const std::string& image) {
    if (attachmentName.empty()) attachmentName = slotName;
    Skeleton& skeleton = getSkeleton();
    const Slot* slot = skeleton.findSlot(slotName);
    if (!slot) return false;
    // A region that is showing wins over the name passed in, which is looked up only when the slot
    // shows nothing or another kind of attachment.
    const int name = isRegion(skeleton.attachmentOf(*slot)) ? slot->pose.attachment
                                                            : getData().findAttachment(slot->index, attachmentName);
    const Attachment* old = skeleton.findAttachment(name);
    if (!isRegion(old)) return false;

    const SpriteFrame* picture = image.empty() ? atlas_->findRegion(attachmentName) : findImage(image, old->texture);
    if (!picture) return false;
    // The new picture keeps the old one's centre but has its own size. An old quad from (10, 20)
    // to (50, 60) has its centre at (30, 40), so a 20 by 10 picture starts at (20, 35).
    const Vec2 centre = lerp(old->quad.bottomLeft.position, old->quad.topRight.position, 0.5f);
    const Size size = picture->getOriginalSize();
    skeleton.overrideAttachment(name, Attachment::showing(*picture, Rect::at(centre - size.centre(), size)));
    return true;
}

void SkeletonAnimation::setAliasTexParameters() {
    // Clones hold the same atlas, so the filter changes for them too.
    for (Texture* page : atlas_->pages()) page->setFilter(TextureFilter::Nearest);
}

Animation& SkeletonAnimation::createAnimation(const std::string& newName, std::string_view sourceName) {
    const Animation* source = getData().findAnimation(sourceName);
    Animation animation = source ? *source : Animation();
    animation.name = newName;
    return sharedData()->animations.emplace_back(std::move(animation));
}

// Finds the changeable animation behind the entry's read-only one. It compares addresses, not
// names, so an animation from outside this skeleton's data, such as the empty one that Spine
// plays, gives null and can't be edited.
Animation* SkeletonAnimation::editable(const TrackEntry& entry) {
    for (Animation& animation : sharedData()->animations) {
        if (&animation == &entry.animation()) return &animation;
    }
    return nullptr;
}

const Timeline* SkeletonAnimation::addTimeline(const TrackEntry& entry, Timeline timeline, float extraSeconds) {
    Animation* animation = editable(entry);
    // Timelines without keys are refused, because getTimelineDuration reads the last key of a
    // rotation.
    if (!animation || timeline.keys.empty()) return nullptr;
    animation->duration += extraSeconds;
    return &animation->timelines.emplace_back(std::move(timeline));
}

void SkeletonAnimation::removeTimeline(const TrackEntry& entry, const Timeline* timeline) {
    Animation* animation = editable(entry);
    if (!animation) return;
    const auto found = std::ranges::find(animation->timelines, timeline, [](const Timeline& own) { return &own; });
    if (found == animation->timelines.end()) return;
    // The duration is taken off before the erase, while the timeline can still be read, and never
    // falls below 0: 3 seconds less a rotation ending at 1.2 leaves 1.8.
    animation->duration = std::max(animation->duration - getTimelineDuration(*found), 0.0f);
    animation->timelines.erase(found);
}

const Timeline* SkeletonAnimation::addRotateTimeline(const TrackEntry& entry, std::string_view slotName,
                                                     std::span<const Vec2> points) {
    const Slot* slot = findSlot(slotName);
    if (!slot) return nullptr;
    Timeline rotation{Channel::Rotation, slot->data->bone};
    // Keys are stored relative to the set-up pose, while the points are relative to the present
    // one. If the bone is set up at 30 degrees and now stands at 50, a point of 10 becomes a key
    // of 30.
    const float turned = slot->bone->local.rotation - slot->bone->data->setup.rotation;
    for (const Vec2& point : points) rotation.keys.push_back({point.x, turned + point.y});

    const auto& timelines = entry.animation().timelines;
    // Goes backwards because removeTimeline erases from this same list, and the indices still to
    // come must stay valid.
    for (auto index = timelines.size(); index-- > 0;) {
        const Timeline& old = timelines[index];
        if (old.channel == rotation.channel && old.target == rotation.target) removeTimeline(entry, &old);
    }
    // The last point's time counts as the length, so points must be in order of time. Replacing a
    // rotation of 0.5 seconds by one of 0.8 takes a 2 second animation to 2.3. With no points, the
    // old rotation is just removed.
    return points.empty() ? nullptr : addTimeline(entry, std::move(rotation), points.back().x);
}

float SkeletonAnimation::getTimelineDuration(const Timeline& timeline) {
    return timeline.channel == Channel::Rotation ? timeline.keys.back().time : 0;
}

bool SkeletonAnimation::checkTrackIndex(int track, std::string_view name) {
    std::optional<SlotRange> below;
    for (int index = 0; index < getState().trackCount(); ++index) {
        const TrackEntry* entry = getCurrent(index);
        const auto range = entry ? slotsKeyedBy(entry->animation()) : std::nullopt;
        if (!range || range->last == 0) continue;
        // Both ends must lie above those of the last track that was compared, but overlap is
        // allowed: 3-8 may follow 1-5, while 3-5 may not. Tracks that key no slot, or only slot 0,
        // are passed over.
        if (below && (range->first <= below->first || range->last <= below->last)) {
            showMessageBox(fmt::format("Spine:{}:{}", track, name), "Error Animation trackIndex!");
            return false;
        }
        below = range;
    }
    return true;
}

Node* SkeletonAnimation::createStencil(std::span<const Vec2> points) {
    Node* stencil = Node::create();
    if (points.empty()) return stencil;
    // Starts from the first point rather than from an empty rectangle at the origin, which would
    // stretch the bounds to (0, 0).
    Rect bounds = Rect::at(points.front(), {});
    for (const Vec2& point : points) bounds = bounds.united(Rect::at(point, {}));

    DrawNode* polygon = DrawNode::create();
    polygon->drawSolidPolygon(points, kNoTint);
    auto* canvas = make<RenderTexture>(bounds);
    canvas->capture(*polygon);

    Sprite* picture = Sprite::createWithTexture(canvas->getTexture());
    // With the anchor at the lower left, placing the picture at the bounds' origin puts each point
    // back at its own coordinates. Points (10, 10), (30, 10) and (20, 40) give a 20 by 30 picture
    // at (10, 10).
    picture->setAnchorPoint({0, 0});
    picture->setPosition(bounds.origin());
    stencil->addChild(picture);
    return stencil;
}

}  // namespace cc
