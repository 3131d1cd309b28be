/*
 * Checks what the renderer puts on the screen and how many draw calls it takes. A test builds
 * nodes in the running scene, draws a frame, then compares it as rows of letters, one per cell, or
 * as single pixels, and often asks drawCalls as well. Batching is tested from both sides: pieces
 * should share a call where they can, but never at the price of a changed picture. Clipping,
 * render textures, shaders and the viewport go through the same frame, and the last test runs the
 * traversal without GL.
 */
#include "engine/render/Renderer.h"

#include "engine/nodes/ClippingNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"
#include "support/engine/GridTest.h"

namespace engine {
namespace {

using support::IsColor;
using testing::ElementsAre;
using testing::HasSubstr;
using Drawing = support::GridTest;

// Multiplies the sprite's texel by the mask's texel, looked up at a shifted place, then by tint
// and gain. Each uniform therefore shows in the result, so a value leaking from one node to
// another would change the picture.
constexpr auto kTintShader = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D mask;
uniform vec4 tint;
uniform vec2 shift;
uniform float gain;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * texture2D(mask, v_texCoord + shift) * tint * gain; })";

// Lets a test run code at its place in the draw traversal, between the nodes before and after it.
// The function usually captures locals by reference, so they must outlive the last draw that
// reaches the node.
class PaintedNode : public Node {
public:
    explicit PaintedNode(std::function<void(Renderer&)> paint) : paint_(std::move(paint)) {}
    void draw(Renderer& renderer, const Transform&) override { paint_(renderer); }

private:
    std::function<void(Renderer&)> paint_;
};

TEST_F(Drawing, BlendsByTheNodesFactors) {
    scene().addChild(ColorLayer::create({0, 100, 200}));
    auto* halfRed = place(Sprite::createWithTexture(Texture::fromImage(Image({40, 40}, {255, 0, 0, 128}))));
    // The sprite's red is 128 once premultiplied, over {0, 100, 200}. Premultiplied blending keeps
    // 127/255 of what is behind, giving 50 and 100; at opacity 128 it adds 64 and keeps about
    // three quarters. Additive multiplies by alpha once more, 128 * 128 / 255 = 64, which the raw
    // pair (1, 1) does not. The raw pair (-5, 776) must come out like premultiplied.
    const struct {
        BlendFunc blend;
        std::uint8_t opacity;
        Rgba expected;
    } cases[] = {
        {kBlendPremultiplied, 255, {128, 50, 100}},
        {kBlendPremultiplied, 128, {64, 75, 150}},
        {kBlendAdditive, 255, {64, 100, 200}},
        {BlendFunc::fromRaw(1, 1), 255, {128, 100, 200}},
        {BlendFunc::fromRaw(-5, 776), 255, {128, 50, 100}},
        {kBlendOpaque, 255, {128, 0, 0}},
    };
    for (const auto& [blend, opacity, expected] : cases) {
        halfRed->setBlendFunc(blend);
        halfRed->setOpacity(opacity);
        draw();
        EXPECT_THAT(pixelAt({20, 20}), IsColor(expected));
    }
}

TEST_F(Drawing, OnlyNeighboursOfOneMaterialShareADrawCall) {
    Texture* sheet = support::addPicture("sheet", {"RG"});
    // The rect cuts the red half out of the sheet. The third sprite lies over the green half of
    // the middle one, so the row reads RR only if order is kept within the single call.
    place(Sprite::createWithTexture(sheet, {0, 0, 10, 10}), {0, 0});
    auto* middle = place(Sprite::createWithTexture(sheet), {0, 10});
    place(Sprite::createWithTexture(sheet, {0, 0, 10, 10}), {10, 10});
    EXPECT_EQ(shown(), (Rows{"....", "....", "RR..", "R..."}));
    EXPECT_EQ(drawCalls(), 1);

    middle->setBlendFunc(kBlendAdditive);
    draw();
    // The third sprite shares the first one's material but overlaps the middle one, so it can't
    // move ahead of it and needs a call of its own.
    EXPECT_EQ(drawCalls(), 3);

    middle->setBlendFunc(kBlendPremultiplied);
    middle->setTexture(support::addPicture("other", {"BB"}));
    EXPECT_EQ(shown(), (Rows{"....", "....", "BR..", "R..."}));
    EXPECT_EQ(drawCalls(), 3);

    // A sprite with no opacity is left out altogether, so it no longer stands between the other
    // two and they join.
    middle->setOpacity(0);
    draw();
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(Drawing, PiecesApartJoinAnEarlierCallAndOverlappingOnesKeepTheirOrder) {
    Texture* pictures = support::addPicture("pictures", {"R"});
    Texture* badges = support::addPicture("badges", {"G"});
    // Two buttons with a gap between them, each a tall picture with a badge on its top half.
    for (const float x : {0.f, 20.f}) {
        // The order is picture, badge, picture, badge. The second picture does not meet the first
        // badge, so it may join the first picture's call, and the second badge joins the first:
        // two calls instead of four.
        place(Sprite::createWithTexture(pictures), {x, 0})->setScaleY(2);
        place(Sprite::createWithTexture(badges), {x, 10});
    }
    EXPECT_EQ(shown(), (Rows{"....", "....", "G.G.", "R.R."}));
    EXPECT_EQ(drawCalls(), 2);

    // A picture over a badge has to wait for it, and so does one that only touches a badge.
    auto* over = place(Sprite::createWithTexture(pictures), {0, 10});
    EXPECT_EQ(shown(), (Rows{"....", "....", "R.G.", "R.R."}));
    EXPECT_EQ(drawCalls(), 3);
    over->setPosition({20, 20});
    EXPECT_EQ(shown(), (Rows{"....", "..R.", "G.G.", "R.R."}));
    EXPECT_EQ(drawCalls(), 3);
}

TEST_F(Drawing, WhatJoinsACallOutOfOrderLooksAsItWouldAlone) {
    RefPtr stripes = Texture::fromImage(support::pictureFrom(Rows(8, "WKKKWKKK"), 1));
    stripes->setWrap(TextureWrap::Repeat, TextureWrap::Repeat);
    const auto stripesAt = [&](Vec2 corner, Vec2 scale) {
        auto* sprite = place(Sprite::createWithTexture(stripes.get()), corner);
        sprite->setTextureRect({0, 0, 32, 32});
        sprite->setScaleXY(scale);
    };
    // Squeezed, but not to a quarter of its area.
    stripesAt({0, 0}, {0.3f, 1});
    const Image alone = draw();

    scene().removeAllChildren();
    // Drawn first, this one shrinks to 0.04 of its area and so asks for different treatment from
    // the sprite at 0.3, though both use one texture.
    stripesAt({30, 30}, {0.2f, 0.2f});
    scene().addChild(box('G', {30, 0, 10, 10}));
    stripesAt({0, 0}, {0.3f, 1});
    const Image amid = draw();
    // The last sprite does not meet the box, so only the difference in shrinking keeps it out of
    // the first call. Joined, the two would make two calls, and its stripes could look different
    // from those drawn alone.
    EXPECT_EQ(drawCalls(), 3);
    // The sprite is 32 units high and stands on the bottom edge, which is rows 8 to 39 of the
    // image.
    for (int y = 8; y < 40; ++y) {
        for (int x = 0; x < 10; ++x) ASSERT_EQ(amid.at(x, y), alone.at(x, y)) << x << ", " << y;
    }
}

TEST_F(Drawing, MoreQuadsThanOneCallCanHoldAreAllDrawn) {
    std::vector<Quad> quads(20000, Quad::covering({0, 0, 1, 1}, {}, kNoTint));
    // The first and last quads are the ones with a colour and a place of their own, so both parts
    // of the split must arrive. The others pile up on one unit in the corner, too small to show
    // among the letters.
    quads.front() = Quad::covering({10, 0, 10, 10}, {}, support::colorOf('R'));
    quads.back() = Quad::covering({30, 30, 10, 10}, {}, support::colorOf('G'));
    add<PaintedNode>([&](Renderer& renderer) { renderer.drawQuads({}, quads, {}); });
    EXPECT_EQ(shown(), (Rows{"...G", "....", "....", ".R.."}));
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(Drawing, AnUndrawnTickTraversesButLeavesTheLastFrame) {
    std::vector<bool> drawn;
    add<PaintedNode>([&](Renderer& renderer) { drawn.push_back(renderer.isDrawing()); });
    scene().addChild(box('R', {0, 0, 40, 10}));
    draw();
    scene().addChild(box('G', {0, 0, 40, 40}));
    tick();
    // Nodes are still visited on a tick without drawing and can tell by isDrawing. The green box
    // added in between must not reach the screenshot.
    EXPECT_THAT(drawn, ElementsAre(true, false));
    EXPECT_EQ(support::lettersOf(Renderer::instance().screenshot()), (Rows{"....", "....", "....", "RRRR"}));
}

TEST_F(Drawing, FineDetailShownSmallAveragesOutOnceItStaysSmall) {
    auto* stripes = place(spriteOf(Rows(8, "WKKKWKKK"), 1));
    stripes->getTexture()->setWrap(TextureWrap::Repeat, TextureWrap::Repeat);
    stripes->setTextureRect({0, 0, 200, 200});
    stripes->setScale(0.22f);
    const Rgba average{64, 64, 64};
    draw();
    EXPECT_LT(countPixels(average), 40 * 40) << "shrunk for a moment, it has no mipmaps yet";
    // The draw above was the first shrunk frame, so the loop starts at 1 and brings the total to
    // exactly the number after which mipmaps are due.
    for (int frame = 1; frame < Texture::kShrunkFramesBeforeMipmaps; ++frame) draw();
    EXPECT_EQ(countPixels(average), 40 * 40);
}

TEST_F(Drawing, TexturesWrapBeyondTheirEdge) {
    auto* sprite = place(spriteOf({"RG"}), {0, 30});
    // The rect is twice as wide as the 20 by 10 picture, so the right half of the row shows what
    // lies beyond its edge. Only ClampToBorder uses the blue given below.
    sprite->setTextureRect({0, 0, 40, 10});
    const std::pair<TextureWrap, std::string> cases[] = {{TextureWrap::Repeat, "RGRG"},
                                                         {TextureWrap::MirroredRepeat, "RGGR"},
                                                         {TextureWrap::ClampToEdge, "RGGG"},
                                                         {TextureWrap::ClampToBorder, "RGBB"}};
    for (const auto& [wrap, row] : cases) {
        sprite->getTexture()->setWrap(wrap, TextureWrap::ClampToEdge, support::colorOf('B'));
        EXPECT_EQ(shown().front(), row);
    }
}

TEST_F(Drawing, NodesOfOneProgramKeepTheirOwnUniforms) {
    auto* program = make<ShaderProgram>("tint", kTintShader);
    const auto addTinted = [&](float y, Vec4 tint, Vec2 shift) {
        auto* state = make<ProgramState>(*program);
        state->setUniformTexture("mask", support::addPicture("mask", {"W.W."}));
        state->setUniformVec4("tint", tint);
        state->setUniformVec2("shift", shift);
        state->setUniformFloat("gain", 2);
        // The shader declares no such uniform; setting it must not disturb the others.
        state->setUniformFloat("unheard of", 1);
        place(spriteOf({"WWWW"}), {0, y})->setProgramState(state);
    };
    addTinted(30, {0.5f, 0, 0, 0.5f}, {0, 0});
    // A shift of 0.25 is one of the mask's four columns, so a column shows what the mask has to
    // its right. Only the second column then meets a W; the fourth looks past the edge and gets
    // the clear last column again. A tint of 0.5 times a gain of 2 gives full colour.
    addTinted(20, {0, 0.5f, 0, 0.5f}, {0.25f, 0});
    place(spriteOf({"BBBB"}));
    EXPECT_EQ(shown(), (Rows{"R.R.", ".G..", "....", "BBBB"}));
}

TEST_F(Drawing, ABrokenShaderIsLoggedOnceAndDrawsPlainly) {
    place(spriteOf({"RG"}))->setProgramState(ProgramState::createWithFragmentSource("bad.fsh", "void main( {"));
    draw();
    EXPECT_EQ(shown().back(), "RG..");
    // One line is expected although the sprite was drawn twice, by draw and by shown.
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("bad.fsh")));
}

TEST_F(Drawing, ARenderTextureIsUprightAndClipsLikeTheScreen) {
    auto* clip = ClippingNode::create(box('W', {10, 0, 10, 10}));
    // Inverted, the clip hides what lies inside the box, the lower right quarter. The yellow there
    // gives way to the white the target was cleared with, while an upside-down capture would put
    // it elsewhere.
    clip->setInverted(true);
    clip->addChild(place(spriteOf({"RG", "BY"})));
    auto* target = make<RenderTexture>(Size{20, 20});
    target->capture(*clip, support::colorOf('W'));
    place(Sprite::createWithTexture(target->getTexture()), {20, 0});
    EXPECT_EQ(shown(), (Rows{"....", "....", "..RG", "..BW"}));
}

TEST_F(Drawing, ARenderTextureMayInterruptAClippedFrame) {
    const RefPtr target = make<RenderTexture>(Size{40, 40});
    auto* clip = add<ClippingNode>(box('W', {0, 0, 20, 40}));
    clip->setInverted(true);
    clip->addChild(box('R', {0, 30, 40, 10}));
    // The capture runs in the middle of the clipped frame, before the sprite that shows its
    // result. The clip must hold again afterwards: without it, the green row would run across all
    // four cells.
    clip->addChild(make<PaintedNode>([&](Renderer&) { target->capture(*box('G', {0, 0, 40, 10})); }));
    place(Sprite::createWithTexture(target->getTexture()), {0, 0}, *clip);
    EXPECT_EQ(shown(), (Rows{"..RR", "....", "....", "..GG"}));
}

TEST_F(Drawing, TheDesignIsScaledToTheFrame) {
    scene().addChild(box('R', {20, 0, 20, 10}));
    Viewport::instance().setFrameSize({80, 40});
    // The frame is twice the design's scale, so cells of 20 pixels stand for 10 units.
    EXPECT_EQ(support::lettersOf(draw(), 20), (Rows{"....", "..RR"}));
}

TEST_F(Drawing, AFrameWiderThanTheVisibleAreaDrawsTheSceneInItsMiddleAndTheBarsBeside) {
    Viewport& viewport = Viewport::instance();
    viewport.setFrameSize({80, 20});
    viewport.setDesignResolution({20, 20}, Viewport::Fit::FixedHeight);
    viewport.setLargestVisibleSize({40, 20});
    // The box spans the whole frame, from -20 to 60, but the visible 40 units sit at pixels 20 to
    // 60. The scene must be cut there, leaving two cells on either side for the bars.
    scene().addChild(box('R', {-20, 0, 80, 10}));
    const RefPtr<Node> bars = Node::create();
    // Bars use the scene's coordinates and lie outside its visible 0 to 40, where the scene itself
    // is not drawn.
    bars->addChild(box('G', {-20, 0, 20, 20}));
    bars->addChild(box('B', {40, 0, 20, 20}));

    EXPECT_EQ(support::lettersOf(draw(), 10), (Rows{"........", "..RRRR.."}));
    Director::instance().setBars(bars.get());
    EXPECT_EQ(support::lettersOf(draw(), 10), (Rows{"GG....BB", "GGRRRRBB"}));
}

TEST_F(Drawing, AListenerHearsOfEachDrawCallAsItIsMade) {
    struct Heard {
        Texture* texture;
        Rect bounds;
        std::size_t triangles;
        bool paintsStencil;
        bool intoTexture;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
    Renderer::instance().setDrawListener([&](const DrawnBatch& batch) {
        // Starting from the first corner instead of an empty rect keeps the origin out of the
        // bounds unless a corner lies there.
        Rect bounds = Rect::at(batch.vertices.front().position, {});
        for (const Vertex& corner : batch.vertices) bounds = bounds.united(Rect::at(corner.position, {}));
        heard.push_back(
            {batch.material.texture, bounds, batch.indices.size() / 3, batch.paintsStencil, batch.intoTexture});
    });

    auto* clip = add<ClippingNode>(box('W', {0, 0, 20, 40}));
    clip->setInverted(true);
    Sprite* sprite = place(spriteOf({"RG"}), {10, 10}, *clip);
    const RefPtr target = make<RenderTexture>(Size{10, 10});
    add<PaintedNode>([&](Renderer&) { target->capture(*box('G', {0, 0, 10, 10})); });
    draw();
    // Takes the first frame's calls and empties the list, so whatever is heard after the listener
    // is removed would show up below.
    const std::vector<Heard> firstFrame = std::exchange(heard, {});
    Renderer::instance().setDrawListener({});
    draw();

    // The clip's shape is painted into the stencil first, then the clipped sprite, then the box
    // captured into the texture. Bounds are in scene units, and each quad is two triangles.
    EXPECT_EQ(firstFrame, (std::vector<Heard>{{nullptr, {0, 0, 20, 40}, 2, true, false},
                                              {sprite->getTexture(), {10, 10, 20, 10}, 2, false, false},
                                              {nullptr, {0, 0, 10, 10}, 2, false, true}}));
    EXPECT_EQ(Renderer::instance().drawCalls(), 3);
    EXPECT_THAT(heard, testing::IsEmpty());
}

using WithoutGl = support::EngineTest;

TEST_F(WithoutGl, ADrawnTickAndACaptureStillTraverse) {
    int visits = 0;
    auto* clip = add<ClippingNode>(make<PaintedNode>([&](Renderer&) { ++visits; }));
    clip->addChild(make<PaintedNode>([&](Renderer&) { ++visits; }));
    Director::instance().tick(Director::Draw::Yes);
    make<RenderTexture>(Size{8, 8})->capture(scene());
    // The clip's shape and its child are visited once by the tick and once by the capture.
    EXPECT_EQ(visits, 4);
    EXPECT_EQ(Renderer::instance().drawCalls(), 0);
    EXPECT_EQ(Renderer::instance().screenshot().size(), PixelSize{});
}

}  // namespace
}  // namespace engine
