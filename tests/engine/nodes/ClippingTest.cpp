/*
 * Draws clipped nodes on an area of 40 by 40 units and compares the result with rows of letters,
 * one letter for ten units, the top row first. Most clips are built by clipTo, whose stencil node
 * holds a box for each area, while fill supplies content larger than the clip. Several tests
 * change the same nodes between two pictures, so a later picture depends on the earlier steps. The
 * last test draws nothing and follows the stencil's life cycle instead.
 */
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/ScissorNode.h"
#include "support/engine/GridTest.h"

namespace engine {
namespace {

class Clipping : public support::GridTest {
public:
    /// A clip whose stencil is more than a lone box, so that it goes through the stencil buffer.
    static ClippingNode* clipTo(const std::vector<Rect>& areas, Node& parent, bool inverted = false) {
        auto* clip = ClippingNode::create(Node::create());
        for (const Rect& area : areas) clip->getStencil()->addChild(box('W', area));
        clip->setInverted(inverted);
        parent.addChild(clip);
        return clip;
    }

    static Node* fill(char color) { return box(color, {0, 0, 40, 40}); }
};

TEST_F(Clipping, NestsInEveryCombinationOfInversions) {
    // The two areas overlap on purpose: where they do, the stencil must still count as one level.
    // Together they cover the two left columns.
    auto* outer = clipTo({{0, 0, 20, 40}, {0, 0, 20, 30}}, scene());
    // This covers columns two and three of the upper half, so only column two lies in both clips.
    auto* inner = clipTo({{10, 20, 20, 20}}, *outer);
    inner->addChild(fill('R'));
    outer->addChild(box('G', {0, 0, 40, 10}));

    EXPECT_EQ(shown(), (Rows{".R..", ".R..", "....", "GG.."}));
    inner->setInverted(true);
    EXPECT_EQ(shown(), (Rows{"R...", "R...", "RR..", "GG.."}));
    outer->setInverted(true);
    EXPECT_EQ(shown(), (Rows{"...R", "...R", "..RR", "..GG"}));
    inner->setInverted(false);
    EXPECT_EQ(shown(), (Rows{"..R.", "..R.", "....", "..GG"}));
}

TEST_F(Clipping, SiblingsDoNotSeeEachOthersStencils) {
    // The list is built before the first pass, so the clip over the whole area is already in the
    // scene when the siblings are added.
    for (Node* parent : std::initializer_list<Node*>{&scene(), clipTo({{0, 0, 40, 40}}, scene())}) {
        const float y = parent == &scene() ? 0 : 20;
        clipTo({{0, y, 10, 10}}, *parent)->addChild(fill('R'));
        clipTo({{20, y, 10, 10}}, *parent)->addChild(fill('G'));
    }
    // Drawn after the clips, the blue strip shows that no clip stays in force for what follows.
    scene().addChild(box('B', {0, 30, 40, 10}));
    EXPECT_EQ(shown(), (Rows{"BBBB", "R.G.", "....", "R.G."}));
}

TEST_F(Clipping, GoesByGeometryUnlessThereIsAThreshold) {
    auto* clip = clipTo({}, scene());
    clip->addChild(fill('R'));
    // The sprite covers 20 by 20 units, and two of its four quarters are clear.
    auto* shape = place(spriteOf({"W.", ".W"}), {0, 0}, *clip->getStencil());
    shape->setOpacity(0);
    // Without a threshold the whole rectangle of the sprite clips, even at opacity zero.
    EXPECT_EQ(shown(), (Rows{"....", "....", "RR..", "RR.."}));

    shape->setOpacity(kOpaque);
    clip->setAlphaThreshold(0.5f);
    clip->setInverted(true);
    EXPECT_EQ(shown(), (Rows{"RRRR", "RRRR", ".RRR", "R.RR"}));

    // An inverted clip with an empty stencil hides nothing.
    shape->removeFromParent();
    EXPECT_EQ(shown(), Rows(4, "RRRR"));
}

TEST_F(Clipping, UprightBoxesNestAndKeepTheBatchWhole) {
    Texture* picture = support::addPicture("quarters", {"RG", "BY"}, 20);
    auto* scissor = place(ScissorNode::create({30, 30}), {10, 0});
    // The scissor spans 10 to 40 across and 0 to 30 up; this box, moved by its parent's 10, spans
    // 0 to 30 and 10 to 40. Both leave 10 to 30 each way, the middle four cells.
    auto* window = ClippingNode::create(box('.', {-10, 10, 30, 30}));
    place(Sprite::createWithTexture(picture), {-10, 0}, *place(window, {0, 0}, *scissor));
    place(Sprite::createWithTexture(picture, {0, 0, 10, 10}), {30, 30});
    EXPECT_EQ(shown(), (Rows{"...R", ".RG.", ".BY.", "...."}));
    EXPECT_EQ(drawCalls(), 1);

    // A box without height must hide everything, not count as no clip.
    window->getStencil()->setContentSize({30, 0});
    EXPECT_EQ(shown(), (Rows{"...R", "....", "....", "...."}));
}

TEST_F(Clipping, ATurnedBoxClipsToItsShapeAndNotItsBounds) {
    auto* diamond = box('W', {20, 20, 24, 24});
    diamond->setAnchorPoint({0.5f, 0.5f});
    // The half diagonal is 24 * 0.71, about 17, so the bounds run from 3 to 37. The point 5, 15 is
    // within them but outside the diamond, as 15 + 5 is more than 17.
    diamond->setRotation(45);
    add<ClippingNode>(diamond)->addChild(fill('R'));
    EXPECT_EQ(shown(), (Rows{"....", ".RR.", ".RR.", "...."}));
}

TEST_F(Clipping, BeyondEightDeepTheOuterClipsStillHold) {
    Node* innermost = &scene();
    // The ten clips are equal, so the picture is the same whether or not the innermost ones take
    // effect; what counts is that the outer ones do.
    for (int depth = 0; depth < 10; ++depth) innermost = clipTo({{0, 0, 20, 10}}, *innermost);
    innermost->addChild(fill('R'));
    scene().addChild(box('B', {0, 30, 40, 10}));
    EXPECT_EQ(shown(), (Rows{"BBBB", "....", "....", "RR.."}));
}

TEST_F(Clipping, TheStencilEntersAndLeavesOnceWhetherOrNotItIsAlsoAChild) {
    for (const bool alsoChild : {false, true}) {
        Node* stencil = Node::create();
        int exits = 0;
        stencil->setOnExitCallback([&] { ++exits; });
        auto* clip = ClippingNode::create(stencil);
        if (alsoChild) clip->addChild(stencil);
        scene().addChild(clip);
        EXPECT_TRUE(stencil->isRunning());
        clip->removeFromParent();
        EXPECT_EQ(exits, 1);
    }
}

}  // namespace
}  // namespace engine
