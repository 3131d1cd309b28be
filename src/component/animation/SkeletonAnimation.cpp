/*
 * Extends the engine's skeleton node so that game nodes can hang in its slots and its events can
 * play sounds. The first request for a slot node builds a chain under the skeleton: one holder, a
 * clip node for that slot, and the slot node inside it. While the skeleton draws, clipStart gives
 * the clip nodes in a clip's range their stencils, and afterSlot places the slot node and visits
 * its clip node. Both index clipNodes_ by slot, so that list is either empty or as long as the
 * skeleton's slot list. Sound events branch off in onAnimationStateEvent before the base class
 * sees them.
 */
#include "component/animation/SkeletonAnimation.h"

#include "component/cache/AnimationCache.h"
#include "component/cache/SpineAnimationData.h"
#include "component/sound/SoundManager.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/skeleton/SkeletonReader.h"

namespace cc {

using namespace engine::skeleton;
using engine::Node;

namespace {

/// Its children are visited one by one, when the skeleton's draw order reaches their slots.
class SlotHolder : public Node {
public:
    // The empty body stops the ordinary traversal here. Without it the slot nodes would also be
    // drawn along with the skeleton's other children, besides the visit that afterSlot makes.
    void visit(engine::Renderer&, const engine::Transform&) override {}
};

// Opacity has to cascade at every link, or a fade of the skeleton would stop at the holder or the
// clip node and never reach what hangs in the slot.
template <class T>
T* addFadingChild(Node& parent) {
    T* child = engine::make<T>();
    child->setCascadeOpacityEnabled(true);
    parent.addChild(child);
    return child;
}

Node* firstChildOf(const Node* node) {
    return node && !node->getChildren().empty() ? node->getChildren().front().get() : nullptr;
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& name) {
    return createWithData(AnimationCache::instance().getSpineAnimationDataBy(name));
}

SkeletonAnimation* SkeletonAnimation::createWithData(const std::shared_ptr<SpineAnimationData>& data) {
    return data ? engine::make<SkeletonAnimation>(data->getSkeletonData(), data->getAtlas()) : nullptr;
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonPath, const std::string& atlasPath,
                                                         float scale) {
    // The skeleton is read against the atlas, so the atlas is loaded first, and it is moved into
    // shared ownership only after that. A failure of either load ends in null.
    auto atlas = Atlas::load(atlasPath);
    const auto data = atlas ? loadSkeleton(jsonPath, *atlas, scale) : nullptr;
    if (!data) return nullptr;
    auto* node = engine::make<SkeletonAnimation>(data, std::make_shared<Atlas>(std::move(*atlas)));
    node->ownsData_ = true;
    return node;
}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<SkeletonData> data, std::shared_ptr<const Atlas> atlas)
    : SkeletonNode(std::move(data)), atlas_(std::move(atlas)) {
    setCascadeOpacityEnabled(true);
}

SkeletonAnimation::~SkeletonAnimation() = default;

SkeletonAnimation* SkeletonAnimation::clone() const {
    if (ownsData_) return nullptr;
    auto* copy = engine::make<SkeletonAnimation>(sharedData(), atlas_);
    copy->setTime(getTime());
    return copy;
}

float SkeletonAnimation::getTime() const {
    // Elapsed time is divided by the present time scale: 3 elapsed at scale 2 gives 1.5. At scale
    // 0 the elapsed time is returned as it is, which avoids dividing by zero.
    return static_cast<float>(getTimeScale() == 0 ? getElapsed() : getElapsed() / getTimeScale());
}

void SkeletonAnimation::breakTrack(int track) {
    if (TrackEntry* entry = getCurrent(track)) entry->setLoop(false);
}

TrackEntry* SkeletonAnimation::reverseAnimation(int track) {
    TrackEntry* entry = getCurrent(track);
    if (!entry) return nullptr;
    // The sign must flip first, because the next line picks the starting end from the new sign. An
    // entry of 2 seconds at scale 1 becomes -1 and starts at 2; a second call makes it 1 again and
    // starts at 0.
    entry->setTimeScale(-entry->timeScale());
    entry->setTime(entry->timeScale() >= 0 ? 0 : entry->duration());
    return entry;
}

engine::Vec2 SkeletonAnimation::getBonePosition(std::string_view name) {
    const Bone* bone = findBone(name);
    return bone ? bone->worldPosition() : engine::Vec2(0, 0);
}

engine::Vec2 SkeletonAnimation::getSlotPosition(std::string_view name) {
    const Slot* slot = findSlot(name);
    return slot ? slot->bone->worldPosition() : engine::Vec2(0, 0);
}

const Event* SkeletonAnimation::findEvent(const TrackEntry* entry, std::string_view name) const {
    if (!entry) return nullptr;
    for (const Event& event : entry->animation().events) {
        if (event.name() == name) return &event;
    }
    return nullptr;
}

const EventData* SkeletonAnimation::findSoundEventData(std::string_view name) const {
    for (const EventData& kind : getData().events) {
        if (!kind.audioPath.empty() && (name.empty() || kind.name == name)) return &kind;
    }
    return nullptr;
}

const Event* SkeletonAnimation::findSoundEvent(const TrackEntry* entry, std::string_view name) const {
    // The search follows the skeleton's list of event kinds, not the order in time. With no name,
    // the result is therefore the first kind that has a sound event in this animation, even if
    // another kind fires earlier.
    for (const EventData& kind : getData().events) {
        const Event* event = name.empty() || kind.name == name ? findEvent(entry, kind.name) : nullptr;
        if (event && event->isSound()) return event;
    }
    return nullptr;
}

void SkeletonAnimation::onAnimationStateEvent(TrackEntry& entry, TrackEvent type, const Event* event) {
    if (event && event->isSound()) return playSoundEvent(*event);
    SkeletonNode::onAnimationStateEvent(entry, type, event);
}

// soundIds_ keeps the latest id for each path. Extracting it removes the entry as well, so a
// second event at volume 0 finds nothing and does nothing.
void SkeletonAnimation::playSoundEvent(const Event& event) {
    const std::string& path = event.data->audioPath;
    if (event.volume > 0) {
        soundIds_[path] = SoundManager::instance().playSound(path);
    } else if (const auto playing = soundIds_.extract(path)) {
        SoundManager::instance().setSoundStop(playing.mapped());
    }
}

// One test for emptiness is enough, since getSlotNode sizes the list for all slots at once. Slots
// that were never asked for hold null, which firstChildOf accepts.
Node* SkeletonAnimation::slotNodeAt(int slot) const {
    return slot != kNone && !clipNodes_.empty() ? firstChildOf(clipNodes_[slot]) : nullptr;
}

Node* SkeletonAnimation::findSlotNode(std::string_view slot) const {
    return slotNodeAt(getData().findSlot(slot));
}

Node* SkeletonAnimation::getSlotNode(std::string_view slot) {
    const int index = getData().findSlot(slot);
    if (index == kNone) return nullptr;
    if (Node* existing = slotNodeAt(index)) return existing;

    if (!slotHolder_) slotHolder_ = addFadingChild<SlotHolder>(*this);
    // In a skeleton of 5 slots, asking for slot 3 gives five entries of which only entry 3 is
    // filled; later calls leave the size alone. The clip node outlives removeSlotNode, so a new
    // request then adds just the inner node.
    clipNodes_.resize(getData().slots.size());
    if (!clipNodes_[index]) clipNodes_[index] = addFadingChild<engine::ClippingNode>(*slotHolder_);
    return addFadingChild<Node>(*clipNodes_[index]);
}

void SkeletonAnimation::removeSlotNode(std::string_view slot) {
    if (Node* node = findSlotNode(slot)) node->removeFromParent();
}

bool SkeletonAnimation::addSlotChild(std::string_view slot, Node* node) {
    // The node is tested first, so that a null one doesn't leave an empty slot node behind.
    Node* slotNode = node ? getSlotNode(slot) : nullptr;
    if (slotNode) slotNode->addChild(node);
    return slotNode != nullptr;
}

Node* SkeletonAnimation::getSlotChild(std::string_view slot) const {
    return firstChildOf(findSlotNode(slot));
}

std::vector<engine::RefPtr<Node>> SkeletonAnimation::getSlotChildren(std::string_view slot) const {
    const Node* slotNode = findSlotNode(slot);
    return slotNode ? slotNode->getChildren() : std::vector<engine::RefPtr<Node>>();
}

Node* SkeletonAnimation::shiftSlotChild(std::string_view slot, Cleanup cleanup) {
    Node* child = getSlotChild(slot);
    if (child) child->getParent()->removeChild(child, cleanup);
    return child;
}

void SkeletonAnimation::removeSlotAllChildren(std::string_view slot, Cleanup cleanup) {
    if (Node* slotNode = findSlotNode(slot)) slotNode->removeAllChildren(cleanup);
}

void SkeletonAnimation::clipStart(const Slot& slot, const Attachment& clip) {
    // The range runs from the slot after the clip up to, but not including, its end slot: a clip
    // in slot 2 that ends at 5 covers 3 and 4. Without an end slot it covers all later slots.
    const int end = clip.clipEnd == kNone ? static_cast<int>(clipNodes_.size()) : clip.clipEnd;
    for (int index = slot.index + 1; index < end; ++index) {
        engine::ClippingNode* clipNode = clipNodes_[index];
        if (!clipNode) continue;
        // The stencil is drawn once per clip node; later passes only move and scale it with the
        // bone.
        if (!clipNode->getStencil()) {
            auto* polygon = engine::DrawNode::create();
            polygon->drawSolidPolygon(clip.corners, engine::kNoTint);
            clipNode->setStencil(polygon);
        }
        clipNode->getStencil()->setPosition(slot.bone->worldPosition());
        clipNode->getStencil()->setScaleXY(slot.bone->worldScale());
    }
}

void SkeletonAnimation::afterSlot(engine::Renderer& renderer, const engine::Transform& world, const Slot& slot) {
    Node* node = slotNodeAt(slot.index);
    if (!node) return;
    node->setPosition(slot.bone->worldPosition());
    node->setRotation(slot.bone->local.rotation);
    node->setScaleXY(slot.bone->worldScale());
    const engine::Rgba color = slot.color();
    node->setColor(color.color());
    node->setOpacity(color.a);
    // The clip node is visited rather than the slot node, so that the stencil applies. The placing
    // and colouring above must come first, because this call is what draws the node.
    clipNodes_[slot.index]->visit(renderer, world);
}

}  // namespace cc
