#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "component/CreateT.h"
#include "engine/scene/Node.h"

class LevelButton;

namespace cc {
class Spine;
}
namespace engine {
class TiledMap;
struct TmxObject;
}  // namespace engine

/// One page of the map, from a file of content/maps: its picture, level buttons, decorations and anchor points.
/// It is centred on the screen. The first page also shows Pip's camp, which grows with each of the teaching levels.
class TileMap : public cc::CreateT<TileMap, engine::Node> {
public:
    explicit TileMap(std::string fileName, bool skipButtons = false);
    /// False if the file can't be read.
    bool init();

    engine::Size getContentSize() const override;
    /// The node in whose space the anchor points lie.
    engine::Node& getTiledMap() const;
    /// The centre of a named object. One that the file lacks is logged, and gives the middle of the page.
    engine::Vec2 getAnimationPosInTileMap(const std::string& group, const std::string& objectName) const;

    // Levels.

    const std::vector<LevelButton*>& buttons() const { return buttons_; }
    /// Numbers the buttons from `offset` + 1. It costs nothing if they are numbered so already.
    void refreshAllButton(int offset);
    /// Null for a level that the page does not show now.
    LevelButton* getButtonWithLevel(int level) const;
    /// In the page's own space; its middle for a level that it does not show.
    engine::Vec2 getButtonPositionWithLevel(int level) const;

    // The camp. The other two need the first to have been called.

    void addTeachingAnimationInFirstMap();
    /// The camp as it is while level `step` is to be won. On the first visit ever, Pip's arrival plays instead.
    /// `done` comes when the camp stands: after the first round of its pose, at once past the last step, or after the
    /// arrival.
    void addTeachingAnimationInFirstMap(int step, std::function<void()> done = {});
    /// What winning that level adds to the camp.
    void playTeachingAnimationInFirstMap(int step, std::function<void()> done);

private:
    const std::vector<engine::TmxObject>& objectsOf(const std::string& group) const;
    void addButtons();
    void addDecorations();
    void playArrival(std::function<void()> done);

    std::string fileName_;
    bool skipButtons_;
    std::optional<int> levelOffset_;
    engine::TiledMap* tiledMap_ = nullptr;
    std::vector<LevelButton*> buttons_;
    cc::Spine* teachSpine_ = nullptr;
};
