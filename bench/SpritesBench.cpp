// The same 5,000 moving, blended sprites drawn three ways, to show what the scene graph and the batcher cost.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/base/Random.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/OffscreenScreen.h"
#include "engine/platform/SdlContext.h"
#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"

namespace {

using namespace engine;

constexpr int kSprites = 5000;
constexpr int kSide = 24;
constexpr PixelSize kScreen{480, 854};

/// The lower left corners of sprites that drift and bounce off the screen's edges.
class Swarm {
public:
    // The fixed seed gives each of the three benchmarks the same places and speeds, so they draw
    // the same movement.
    Swarm() {
        constexpr float kTopSpeed = 3;
        RandomStream random(1);
        for (int i = 0; i < kSprites; ++i) {
            positions_.push_back(Vec2{random.unit(), random.unit()} * room_);
            velocities_.push_back(Vec2{random.signedUnit(), random.signedUnit()} * kTopSpeed);
        }
    }

    const std::vector<Vec2>& move() {
        for (int i = 0; i < kSprites; ++i) {
            positions_[i] += velocities_[i];
            for (const int axis : {0, 1}) {
                // The position is not clamped: only the speed is turned round, and the next move
                // brings the sprite back. With room for 456, a sprite at 455 moving by 2 reaches
                // 457, its speed becomes -2, and it returns to 455.
                if (positions_[i][axis] < 0 || positions_[i][axis] > room_[axis]) velocities_[i][axis] *= -1;
            }
        }
        return positions_;
    }

private:
    // The corner's range is the screen less one sprite, 480 - 24 = 456 by 854 - 24 = 830, so that
    // the whole sprite fits at either end.
    Vec2 room_{kScreen.width - kSide, kScreen.height - kSide};
    std::vector<Vec2> positions_;
    std::vector<Vec2> velocities_;
};

Image softDisc() {
    constexpr float kRadius = kSide / 2.f;
    Image image({kSide, kSide});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Falls from 1 at the centre to 0 at the radius of 12: a pixel 6 away gets 0.5, half
            // of kOpaque. The corners lie about 17 away and would go negative, which the
            // conversion to an unsigned byte can't take, hence the max.
            const float depth = std::max(0.f, 1 - distance({x, y}, {kRadius, kRadius}) / kRadius);
            image.at(x, y) = {240, 160, 40, static_cast<std::uint8_t>(depth * kOpaque)};
        }
    }
    return image;
}

/// Times `drawFrame`, once the shaders have been compiled, up to the moment that the GPU has finished.
template <class DrawFrame>
void timeFrames(benchmark::State& state, DrawFrame drawFrame) {
    Swarm swarm;
    const auto finishFrame = [&] {
        drawFrame(swarm.move());
        // GL may only have queued the work when drawFrame returns. Waiting here charges it to the
        // frame that issued it.
        glFinish();
    };
    finishFrame();
    for ([[maybe_unused]] auto frame : state) finishFrame();
}

void throughTheEngine(benchmark::State& state) {
    Viewport::instance().setFrameSize(kScreen.toSize());
    // The design size equals the frame size, so a unit of the scene is a pixel, as in the other
    // two ways of drawing.
    Viewport::instance().setDesignResolution(kScreen.toSize(), Viewport::Fit::FixedWidth);
    if (!OffscreenScreen::open()) return state.SkipWithError("no GL");

    Scene* scene = Scene::create();
    const RefPtr texture = Texture::fromImage(softDisc());
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        // The swarm's positions are lower left corners, so each sprite has to be placed by that
        // corner.
        sprite->setAnchorPoint({0, 0});
        scene->addChild(sprite);
    }
    Director::instance().replaceScene(scene);

    timeFrames(state, [&](const std::vector<Vec2>& positions) {
        // Sharing one index relies on the sprites being the scene's first kSprites children, in
        // the order they were added.
        for (int i = 0; i < kSprites; ++i) scene->getChildren()[i]->setPosition(positions[i]);
        Director::instance().tick(Director::Draw::Yes);
    });
    state.counters["draw_calls"] = Renderer::instance().drawCalls();
    shutDown();
}

// Leaves a program in use that takes position and texture coordinates packed in one vec4, and
// turns pixels into clip space: x = 240 gives 240 / 480 * 2 - 1 = 0, the middle of the screen. The
// sampler is not set, so it reads texture unit 0.
void useSpriteProgram() {
    constexpr std::pair<GLenum, const char*> kShaders[] = {{GL_VERTEX_SHADER, R"(
        attribute vec4 corner;
        attribute vec4 tint;
        uniform vec2 screen;
        varying vec2 texCoord;
        varying vec4 color;
        void main() {
            gl_Position = vec4(corner.xy / screen * 2.0 - 1.0, 0.0, 1.0);
            texCoord = corner.zw;
            color = tint;
        })"},
                                                           {GL_FRAGMENT_SHADER, R"(
        precision highp float;
        uniform sampler2D picture;
        varying vec2 texCoord;
        varying vec4 color;
        void main() { gl_FragColor = color * texture2D(picture, texCoord); })"}};

    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] : kShaders) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // Locations take effect only at linking, so they are bound first. They must match the
    // attribute numbers in useQuadBuffers.
    glBindAttribLocation(program, 0, "corner");
    glBindAttribLocation(program, 1, "tint");
    glLinkProgram(program);
    glUseProgram(program);
    // A uniform is set on the program in use, so this has to follow glUseProgram.
    glUniform2f(glGetUniformLocation(program, "screen"), kScreen.width, kScreen.height);
}

void useDiscTexture() {
    Image disc = softDisc();
    // The blend function below adds the source colour as it is, so the colour must already carry
    // its alpha: at half alpha, a red of 240 is stored as about 120.
    disc.premultiplyAlpha();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, disc.pixels().data());
    // The default filter reads mipmaps, and there are none here. A side of 24 is no power of two
    // either, for which GLES 2 requires clamping as well as a filter without mipmaps; otherwise
    // the texture samples as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The four floats feed the shader's one `corner` attribute, so they must stay together and come
// first, at offset 0.
struct RawVertex {
    float x, y, u, v;
    Rgba tint;
};

void useQuadBuffers() {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < kSprites; ++quad) {
        // Two triangles for each quad: quad 1 gives 4, 5, 6, 4, 6, 7. The last index is 4 * 4999 +
        // 3 = 19999. Sixteen bits suffice up to 16384 quads; beyond that the cast would wrap.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    // The attribute pointers record whichever buffer is bound when they are set, so this comes
    // first. It stays bound, and each frame's glBufferData fills it.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(RawVertex), nullptr);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(RawVertex),
                          reinterpret_cast<void*>(offsetof(RawVertex, tint)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
}

void asOneVertexBuffer(benchmark::State& state) {
    const auto context = SdlContext::open(SdlContext::Kind::Offscreen, "", kScreen);
    if (!context) return state.SkipWithError("no GL");
    useSpriteProgram();
    useDiscTexture();
    useQuadBuffers();

    std::vector<RawVertex> vertices(4 * kSprites);
    timeFrames(state, [&](const std::vector<Vec2>& positions) {
        // The corners go top left, bottom left, bottom right, top right, the order that the
        // indices expect. The picture's first row, v = 0, is at the top.
        auto vertex = vertices.begin();
        for (const Vec2& at : positions) {
            *vertex++ = {at.x, at.y + kSide, 0, 0};
            *vertex++ = {at.x, at.y, 0, 1};
            *vertex++ = {at.x + kSide, at.y, 1, 1};
            *vertex++ = {at.x + kSide, at.y + kSide, 1, 0};
        }
        glClear(GL_COLOR_BUFFER_BIT);
        // Specifying the whole store anew lets the driver hand out fresh memory instead of waiting
        // for the previous frame's.
        glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, 6 * kSprites, GL_UNSIGNED_SHORT, nullptr);
    });
}

void throughSdlRenderer(benchmark::State& state) {
    const auto context = SdlContext::open(SdlContext::Kind::Offscreen, "", kScreen);
    if (!context) return state.SkipWithError("no GL");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // SDL turns batching off by default when a render driver is named, so it is asked for
    // explicitly. The driver and batching hints are read when the renderer is created, the scale
    // quality when the texture is.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateRenderer(context->window(), -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer);
    if (!renderer) return state.SkipWithError(SDL_GetError());

    // Freed along with the renderer, which is declared after the context and so goes before it.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, softDisc().pixels().data(), kSide * sizeof(Rgba));
    // This mode multiplies by alpha itself, so the picture is uploaded without premultiplying.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    timeFrames(state, [&](const std::vector<Vec2>& positions) {
        SDL_RenderClear(renderer.get());
        for (const Vec2& at : positions) {
            // SDL measures y downwards, so the swarm appears upside down here, with the same area
            // to fill.
            const SDL_FRect place{at.x, at.y, kSide, kSide};
            SDL_RenderCopyF(renderer.get(), texture, nullptr, &place);
        }
        // Batched copies wait in SDL's own queue. Without the flush, glFinish could return before
        // GL had been given them.
        SDL_RenderFlush(renderer.get());
    });
}

// Software GL works on threads of its own, so only real time tells.
void inRealTime(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(throughTheEngine)->Name("sprites/engine")->Apply(inRealTime);
BENCHMARK(asOneVertexBuffer)->Name("sprites/raw_gl")->Apply(inRealTime);
BENCHMARK(throughSdlRenderer)->Name("sprites/sdl_renderer")->Apply(inRealTime);

}  // namespace
