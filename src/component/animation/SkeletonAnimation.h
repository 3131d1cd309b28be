#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/skeleton/SkeletonNode.h"

namespace engine {
class ClippingNode;
}

namespace engine::skeleton {
class Atlas;
}

namespace cc {

class SpineAnimationData;
using TrackEntry = engine::skeleton::TrackEntry;
using SkeletonEvent = engine::skeleton::Event;

/// The skeleton under every Spine and skeletal player. It adds two things to the engine's node.
///
/// Each slot can have a slot node, which follows the slot's position, scale, alpha and own rotation and draws right
/// after it, inside the skeleton's clips. Whatever the game hangs in the slot is a child of that node.
///
/// Events that carry an audio path play, or at volume 0 stop, that sound; listeners never see them.
class SkeletonAnimation : public engine::skeleton::SkeletonNode {
public:
    using Animation = engine::skeleton::Animation;
    using EventData = engine::skeleton::EventData;
    using Timeline = engine::skeleton::Timeline;

    /// These give null if there is no data. The first two share theirs; the last loads its own.
    static SkeletonAnimation* createWithFile(const std::string& name);
    static SkeletonAnimation* createWithData(const std::shared_ptr<SpineAnimationData>& data);
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonPath, const std::string& atlasPath,
                                                 float scale = 1);

    SkeletonAnimation(std::shared_ptr<engine::skeleton::SkeletonData> data,
                      std::shared_ptr<const engine::skeleton::Atlas> atlas);
    ~SkeletonAnimation() override;

    /// Only the data and the clock carry over. Null if this node loaded its own data.
    SkeletonAnimation* clone() const;

    /// The seconds this node has played. Handing them to a new node's `setTime` brings it into step.
    float getTime() const;
    void setTime(float seconds) { advance(seconds); }

    /// Makes the present cycle the last.
    void breakTrack(int track);
    /// Turns the track's entry round, and starts it from the end that it now runs away from.
    TrackEntry* reverseAnimation(int track);
    /// Lets the queued entry start on the next update.
    TrackEntry* nextAnimation(int track) { return getState().skipToNext(track); }

    // Look-ups, which give null or (0, 0) for what is not there.

    const engine::skeleton::Skin* findSkin(std::string_view name) const { return getData().findSkin(name); }
    const engine::skeleton::Bone* findBone(std::string_view name) { return getSkeleton().findBone(name); }
    const engine::skeleton::Slot* findSlot(std::string_view name) { return getSkeleton().findSlot(name); }
    engine::Vec2 getBonePosition(std::string_view name);
    engine::Vec2 getSlotPosition(std::string_view name);
    const EventData* findEventData(std::string_view name) const { return getData().findEvent(name); }
    const SkeletonEvent* findEvent(const TrackEntry* entry, std::string_view name) const;
    /// With no name, the first there is.
    const EventData* findSoundEventData(std::string_view name = {}) const;
    const SkeletonEvent* findSoundEvent(const TrackEntry* entry, std::string_view name = {}) const;

    // Slot nodes. An unknown slot gives null or false.

    Node* findSlotNode(std::string_view slot) const;
    /// Makes it if need be.
    Node* getSlotNode(std::string_view slot);
    void removeSlotNode(std::string_view slot);

    bool addSlotChild(std::string_view slot, Node* node);
    Node* getSlotChild(std::string_view slot) const;
    std::vector<engine::RefPtr<Node>> getSlotChildren(std::string_view slot) const;
    Node* shiftSlotChild(std::string_view slot, Cleanup cleanup);
    void removeSlotAllChildren(std::string_view slot, Cleanup cleanup);

    // Editing (SkeletonEditing.cpp). Animations are shared, so a change to one shows in every node of this skeleton.

    /// Shows a picture file or sprite frame in place of a slot's picture; with no image, the atlas region of the
    /// attachment's name. The attachment is the one showing, else the named one, else the one of the slot's name.
    bool setAttachmentImage(std::string_view slot, const std::string& image) {
        return setAttachmentImage(slot, slot, image);
    }
    bool setAttachmentImage(std::string_view slot, std::string_view attachment, const std::string& image);
    void setAliasTexParameters();

    /// Adds a copy of an animation under a new name, or an empty one if there is no such source.
    Animation& createAnimation(const std::string& newName, std::string_view sourceName);
    /// The animation grows by `extraSeconds`.
    const Timeline* addTimeline(const TrackEntry& entry, Timeline timeline, float extraSeconds);
    /// The animation shrinks by the timeline's duration.
    void removeTimeline(const TrackEntry& entry, const Timeline* timeline);
    /// Replaces the rotation of the slot's bone. Points are (time, degrees from where the bone points now).
    const Timeline* addRotateTimeline(const TrackEntry& entry, std::string_view slot,
                                      std::span<const engine::Vec2> points);
    /// The time of a rotation's last key; 0 for any other timeline.
    static float getTimelineDuration(const Timeline& timeline);

    /// A debugging aid: complains unless each track works on later slots than the one below it.
    bool checkTrackIndex(int track, std::string_view name);
    /// A white picture of the polygon, in place.
    static Node* createStencil(std::span<const engine::Vec2> points);

protected:
    void onAnimationStateEvent(TrackEntry& entry, engine::skeleton::TrackEvent type,
                               const SkeletonEvent* event) override;
    bool hasSlotHooks() const override { return !clipNodes_.empty(); }
    void clipStart(const engine::skeleton::Slot& slot, const engine::skeleton::Attachment& clip) override;
    void afterSlot(engine::Renderer& renderer, const engine::Transform& world,
                   const engine::skeleton::Slot& slot) override;

private:
    Node* slotNodeAt(int slot) const;
    Animation* editable(const TrackEntry& entry);
    void playSoundEvent(const SkeletonEvent& event);

    std::shared_ptr<const engine::skeleton::Atlas> atlas_;
    bool ownsData_ = false;
    /// The parent of the clip nodes. It passes on entering, leaving and opacity, but not the traversal.
    engine::RefPtr<Node> slotHolder_;
    /// By slot; each is the parent of that slot's node. Empty until a slot node is asked for.
    std::vector<engine::RefPtr<engine::ClippingNode>> clipNodes_;
    std::map<std::string, engine::AudioId> soundIds_;
};

}  // namespace cc
