/*
 * Plays a real board view in a test scene and compares its nodes with what the board logic holds.
 * The constructor loads the content and lays a background; create then makes logic and view from
 * one seed, and open also runs the opening until touches are let in. After that a test drags and
 * settles in turn, oddities reads the nodes back against the logic, and film draws frames and
 * counts their draw calls. These all work on view_, so a board has to be created first, and leave
 * drops it.
 */
#include "support/board_view/BoardViewTest.h"

#include <fmt/core.h>

#include <cstdlib>
#include <set>

#include "board/sim/Bot.h"
#include "board_view/GameBoardServices.h"
#include "board_view/cell/LayerNodes.h"
#include "board_view/frame/BoardFrame.h"
#include "board_view/frame/RabbitHat.h"
#include "common/tables/RunDataManager.h"
#include "component/editorData/EditorDataManager.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "component/scene/SceneCommonDataManager.h"
#include "engine/base/Clock.h"
#include "engine/base/MissingAssets.h"
#include "engine/base/Random.h"
#include "engine/io/FileSystem.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/platform/OffscreenScreen.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"
#include "support/engine/RecordingAudio.h"
#include "support/files/Paths.h"
#include "tiles/ZOrder.h"

using namespace engine;

namespace support {
namespace {

constexpr const char* kSheets[]{"plist/bubbles.plist", "plist/imgs.plist", "plist/floor.plist", "plist/paved.plist",
                                "plist/zombie.plist"};
// The longest that oddities waits for effects to end before it reports what is left.
constexpr int kLongestEffectTicks = 6 * kTicksPerSecond;

// Null if the variable is not set. The constructor then shrinks the frame, and film draws without
// keeping pictures.
const char* shotsFolder() {
    return std::getenv("THISTLEDOWN_SHOTS");
}

void loadContent() {
    // The root has to be set first, because the loads below name their files relative to it.
    FileSystem::instance().setContentRoot(buildPath("content"));
    cc::EditorDataManager::instance().initGameDataWithFile("gamedata.bin");
    cc::SceneCommonDataManager::instance().initWithFile("Scene/scene.config");
    cc::ExtendParticleDataManager::instance().initWithFile("ParticleEx/particle.bin");
    zun::RunDataManager::instance().initDatas();
    for (const char* sheet : kSheets) {
        // The read only tests that the sheet is there, so content that lacks one still loads.
        if (FileSystem::instance().read(sheet)) SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    }
}

// One tolerance serves positions and scales: a scale of 0.995 both ways passes for 1, being about
// 0.007 off, while 0.98 does not.
bool near(Vec2 a, Vec2 b) {
    return distance(a, b) < 0.01f;
}

/// What is wrong with a layer's node, or null.
const char* faultOf(const ItemView& view, ItemSpriteType layer, const ItemView::Layer& held, bool isCovered) {
    const Node& node = *held.node;
    // For a hosted node only the presence of a parent is tested. The checks below compare with the
    // board view and the centre of the cell, which suits only direct children of the board.
    if (held.isHosted) return node.getParent() ? nullptr : "has left its host";
    if (node.getParent() != &view.parent()) return "is not on the board";
    if (layer != ItemSpriteType::Rafflesia && !near(node.getPosition(), view.centre())) return "is out of place";
    if (!near(node.getScaleXY(), held.restScale)) return "is out of shape";
    if (node.getOpacity() != kOpaque) return "is faded";
    if (node.getLocalZOrder() != ItemView::restingZOrder(layer, node)) return "is at the wrong depth";
    // The item must be visible exactly when it is not covered, so equal values are the fault: both
    // true means that it shows through its cover, both false that it is missing from view.
    if (layer == ItemSpriteType::Item && node.isVisible() == isCovered) return isCovered ? "shows" : "is hidden";
    return nullptr;
}

std::string odditiesOf(const ItemView& view, const GameBoardLogic& board) {
    const GameItemData& item = board.itemAt(view.cell());
    std::string lines;
    // Going through the depths, rather than the layers that the view has, also finds a layer that
    // the board holds and the view lacks.
    for (int z = 0; z <= zOrderOf(ItemSpriteType::Rafflesia); ++z) {
        const auto layer = static_cast<ItemSpriteType>(z);
        const auto held = view.layers().find(layer);
        const bool hasNode = held != view.layers().end() && held->second.node;
        // A layer without a node counts as an empty look, which passes only if the board has
        // nothing there either.
        const TileLook shown = hasNode ? lookShownBy(*held->second.node, held->second.look) : TileLook{};
        // The look is compared first, and the state of the node only if the look is right, so a
        // layer gives one line at most.
        const char* fault = shown != TileLook::of(layer, board.cellAt(view.cell()), item)
                                ? "is not what the board holds"
                            : hasNode ? faultOf(view, layer, held->second, item.isUnderFlipFloor)
                                      : nullptr;
        if (!fault) continue;
        lines += fmt::format("{},{} layer {} (kind {}) {}\n", view.cell().row, view.cell().col, z,
                             static_cast<int>(shown.kind), fault);
    }
    return lines;
}

std::string orphansOf(const GameBoardView& view) {
    std::set<const Node*> owned;
    for (const ItemView& cell : view.cells()) {
        for (const auto& [layer, held] : cell.layers()) owned.insert(held.node);
    }
    std::string lines;
    for (const Node* child : view.getChildren()) {
        const int depth = child->getLocalZOrder();
        // Floor, spouts and rabbit hats are children of the view that belong to no cell, so they
        // are let through by depth or type.
        const bool isFrame =
            depth == z_order::kFloor || depth == z_order::kSpout || dynamic_cast<const RabbitHat*>(child);
        if (isFrame || owned.contains(child)) continue;
        // The name comes from typeid, so its form depends on the compiler and may be mangled.
        lines += fmt::format("a stray {} at depth {}\n", typeid(*child).name(), child->getLocalZOrder());
    }
    return lines;
}

/// Copies a part of one picture into another.
void paste(const Image& from, const Rect& part, Image& to, int left, int top) {
    // Sizes are cut to whole pixels, so a part 10.7 wide gives 10 columns. Nothing is clipped
    // here: the caller must pass a part that lies within the source and a place that has room for
    // it.
    for (int y = 0; y < static_cast<int>(part.height); ++y) {
        for (int x = 0; x < static_cast<int>(part.width); ++x) {
            to.at(left + x, top + y) = from.at(static_cast<int>(part.x) + x, static_cast<int>(part.y) + y);
        }
    }
}

}  // namespace

// A text and its colour go in together, so the same index in both lists belongs to one call. No
// node is made, and the caller gets null.
Node* NotingScreen::createFloatingText(const std::string& text, GameItemType, Colour colour) {
    texts.push_back(text);
    textColours.push_back(colour);
    return nullptr;
}

BoardViewTest::BoardViewTest() {
    // With nobody to look, few pixels make for quick drawing, in as many calls.
    if (!shotsFolder()) Viewport::instance().setFrameSize({45, 80});
    RecordingAudio::install();
    loadContent();
    // Depth -1 keeps the background behind whatever is added at zero or above.
    scene().addChild(ColorLayer::create(Rgba{120, 196, 96, 255}, Viewport::instance().getVisibleSize()), -1);
}

// The view may still be a child of the scene and was given a pointer to `screen`, so it is taken
// out while that member exists.
BoardViewTest::~BoardViewTest() {
    leave();
}

void BoardViewTest::create(const LevelGameData& level, int seed) {
    leave();
    // Random numbers and clock are set before the logic is made, so that whatever it draws from
    // them while being built is the same for the same seed.
    Random::seed(static_cast<std::uint64_t>(seed));
    Clock::instance().set(seed);
    view_ = GameBoardView::createByGameBoardLogic(
        GameBoardLogic::create(1, LevelConfig::create(1, level), GameBoardServices::instance()));
    view_->setScreen(&screen);
    scene().addChild(view_);
    board().onGameInit();
}

void BoardViewTest::open(const LevelGameData& level, int seed) {
    create(level, seed);
    // The logic has to reach Playing before the opening is shown. The callback of the opening ends
    // the second wait, and only then are touches let in.
    tickUntil([this] { return board().gamePlayStatus == GamePlayStatus::Playing; });
    bool isOpen = false;
    view_->showOpening([&] { isOpen = true; });
    tickUntil([&] { return isOpen; });
    view_->setTouchEnable(true);
    EXPECT_TRUE(settle()) << "the board does not start";
}

void BoardViewTest::leave() {
    // Null before the first board and after an earlier call, so leaving twice does no harm.
    if (view_) view_->removeFromParent();
    view_.reset();
}

bool BoardViewTest::settle() const {
    // Straight after a drag the board may still take input. Without this tick the wait could end
    // before the move had begun.
    tick();
    return tickUntil([this] { return board().takesInput() || board().gamePlayStatus != GamePlayStatus::Playing; },
                     Simulation::kMaxTurnFrames) >= 0;
}

bool BoardViewTest::playBotMove() const {
    // Taken before the drag, because settling alone proves nothing: a board whose swap was refused
    // comes to rest too.
    const int movesMade = board().stepCount;
    const std::optional<Bot::Move> move = Bot::chooseMove(board());
    if (move) dragSwap(move->from, move->to);
    // The order matters: without a move there is nothing to wait for, and the steps can be
    // compared only after the turn has been played.
    return move && settle() && board().stepCount > movesMade;
}

std::string BoardViewTest::oddities() const {
    std::string lines;
    // The lines are built afresh at each look, so an effect that ends in time leaves no trace and
    // only the last look is returned. While there are strays the cells are not compared, so a
    // result names either strays or faulty layers.
    tickUntil(
        [&] {
            lines = orphansOf(*view_);
            if (!lines.empty()) return false;
            for (const ItemView& each : view_->cells()) lines += odditiesOf(each, board());
            return lines.empty();
        },
        kLongestEffectTicks);
    return lines;
}

std::vector<std::string> BoardViewTest::missingArt() {
    return MissingAssets::instance().names();
}

int BoardViewTest::film(const std::string& name, int frames, int ticksApart) const {
    constexpr int kFramesInARow = 4;
    constexpr float kMargin = 45;
    EXPECT_TRUE(OffscreenScreen::open());
    const Size screenSize = Viewport::instance().getVisibleSize();
    const Rect area = view_->frame().usedBox().area();
    const Vec2 topLeft = view_->convertToWorldSpace({area.x - kMargin, area.top() + kMargin});
    const Size size = Size{area.width + 2 * kMargin, area.height + 2 * kMargin} * view_->getScaleX();
    // The world's y grows upwards and the picture's downwards, so the top edge is turned over: on
    // a screen 1280 high, a top at 1100 becomes row 180. The intersection cuts off any margin that
    // lies beyond the screen.
    const Rect part = Rect::at({topLeft.x, screenSize.height - topLeft.y}, size).intersection(Rect::at({}, screenSize));
    const int width = static_cast<int>(part.width);
    const int height = static_cast<int>(part.height);

    const char* folder = shotsFolder();
    // Rows are rounded up: 8 frames make 4 columns and 7 / 4 + 1 = 2 rows, 5 frames also 2 rows,
    // and 3 frames a single row of 3.
    Image strip({width * std::min(frames, kFramesInARow), height * ((frames - 1) / kFramesInARow + 1)});
    int mostCalls = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // The drawn tick below is the last of each step, so with ticksApart 4 there are 3 ticks
        // unseen and 1 drawn.
        tick(ticksApart - 1);
        Director::instance().tick(Director::Draw::Yes);
        mostCalls = std::max(mostCalls, Renderer::instance().drawCalls());
        if (!folder) continue;
        // Frame 5 goes to column 5 % 4 = 1 and row 5 / 4 = 1, counted from zero.
        paste(Renderer::instance().screenshot(), part, strip, frame % kFramesInARow * width,
              frame / kFramesInARow * height);
    }
    if (folder) strip.savePng(fmt::format("{}/{}.png", folder, name));
    return mostCalls;
}

}  // namespace support
