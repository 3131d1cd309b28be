// The busiest frame of a real level, drawn through the scene graph, against the same triangles drawn by plain GL from
// one buffer prepared beforehand: what our nodes, batching and uploads add to a frame.
//
// The game is the whole game, as the drive plays it: level 5, on its fixed board, played again by someone who has won
// it before (and so sees no tutorial), who swaps the colour bomb with the column-blaster beside it: every blue piece
// turns into a blaster and fires. The first run plays that turn with each tick drawn to find its busiest frame; every
// run then replays the same touches, undrawn, up to that frame.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "board/GameBoardLogic.h"
#include "drive/BoardPlayer.h"
#include "drive/Driver.h"
#include "engine/platform/OffscreenScreen.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace {

using namespace engine;

constexpr int kLevel = 5;
/// The saved scores of a player who has won it before.
constexpr auto kScoresKey = "UserDefault_Score";
constexpr auto kWonBefore = "5_1000,";
constexpr std::uint64_t kSeed = 1;
/// Noon UTC, 11 June 2025: any fixed moment will do, so that every run is the same game.
constexpr std::int64_t kNow = 1749643200;
/// The colour bomb of the level's last pair, and the column-blaster beside it.
constexpr IntCoord kColourBomb{8, 3};
constexpr IntCoord kBlaster{8, 4};
/// A pixel of the plain replay that differs from the game's by more than this, in any channel, counts as different.
constexpr int kPixelTolerance = 2;

/// A home of its own for each start, removed afterwards, so that no run finds another's progress. Without one the game
/// would play in the user's own home, so the benchmarks stop.
class ScratchHome {
public:
    ScratchHome() : path_((std::filesystem::temp_directory_path() / "thistledown-bench-XXXXXX").string()) {
        if (mkdtemp(path_.data())) return;
        std::perror("thistledown-bench: a home for the game");
        std::exit(EXIT_FAILURE);
    }
    ~ScratchHome() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// What the frames drawn since the last `take` have handed to GL.
struct FrameLoad {
    int drawCalls = 0;
    std::size_t triangles = 0;
};

/// Counts the draw calls and triangles of every frame, for as long as it lives.
class LoadCounter {
public:
    LoadCounter() {
        Renderer::instance().setDrawListener([this](const DrawnBatch& batch) {
            ++load_.drawCalls;
            load_.triangles += batch.indices.size() / 3;
        });
    }
    ~LoadCounter() { Renderer::instance().setDrawListener({}); }
    LoadCounter(const LoadCounter&) = delete;
    LoadCounter& operator=(const LoadCounter&) = delete;

    FrameLoad take() { return std::exchange(load_, {}); }

private:
    FrameLoad load_;
};

/// The game, started afresh and brought to the moment that the colour bomb has been swapped.
class LevelInPlay {
public:
    explicit LevelInPlay(bool drawEveryTick) : driver_(optionsFor(home_, drawEveryTick)) {}

    /// Empty if it got there; otherwise why not: there is no GL, or the level no longer plays as this expects.
    std::string swapColourBomb() {
        if (!OffscreenScreen::open()) return "no GL";
        try {
            driver_.play(kLevel);
            board().ready();
            const int movesBefore = board().logic().moveCount;
            driver_.drag(board().positionOf(kColourBomb), board().positionOf(kBlaster));
            driver_.until([&] { return board().logic().moveCount < movesBefore; }, "the colour bomb to swap");
            return "";
        } catch (const drive::Failure& failure) {
            return failure.what();
        }
    }

    bool isSettled() { return board().isOver() || board().takesInput(); }
    /// Draws the present moment again, without advancing the game.
    int redraw() { return driver_.drawCalls(); }

private:
    static drive::Options optionsFor(const ScratchHome& home, bool drawEveryTick) {
        return {.game = {.home = home.path()},
                .now = kNow,
                .seed = kSeed,
                .values = {{kScoresKey, kWonBefore}},
                .draw = drawEveryTick};
    }

    drive::BoardPlayer board() { return drive::BoardPlayer(driver_); }

    ScratchHome home_;
    drive::Driver driver_;
};

/// The tick, counted from the swap, whose frame has the most triangles, and what it drew.
struct BusiestFrame {
    int tick = 0;
    FrameLoad load;
    /// The most in any frame of the turn, which need not be the busiest.
    int mostDrawCalls = 0;
};

/// Or why there is none.
using FoundFrame = std::variant<BusiestFrame, std::string>;

FoundFrame findBusiestFrame() {
    LevelInPlay level(true);
    if (std::string problem = level.swapColourBomb(); !problem.empty()) return problem;
    LoadCounter counter;
    BusiestFrame busiest;
    for (int tick = 1; !level.isSettled() && tick <= drive::Driver::kPatienceTicks; ++tick) {
        Director::instance().tick(Director::Draw::Yes);
        const FrameLoad load = counter.take();
        busiest.mostDrawCalls = std::max(busiest.mostDrawCalls, load.drawCalls);
        if (load.triangles > busiest.load.triangles) busiest = {tick, load, busiest.mostDrawCalls};
    }
    return busiest;
}

/// Found once, by the first benchmark that asks, since finding it takes a whole drawn turn.
const FoundFrame& busiestFrame() {
    static const FoundFrame found = findBusiestFrame();
    return found;
}

/// Replays the game, undrawn, as far as the busiest frame, and draws that. Null if it did not draw the same frame.
std::unique_ptr<LevelInPlay> reachBusiestFrame(benchmark::State& state) {
    const auto* busiest = std::get_if<BusiestFrame>(&busiestFrame());
    if (!busiest) {
        state.SkipWithError(("no busiest frame: " + std::get<std::string>(busiestFrame())).c_str());
        return nullptr;
    }
    auto level = std::make_unique<LevelInPlay>(false);
    if (std::string problem = level->swapColourBomb(); !problem.empty()) {
        state.SkipWithError(("the replay failed: " + problem).c_str());
        return nullptr;
    }
    for (int tick = 1; tick < busiest->tick; ++tick) Director::instance().tick(Director::Draw::No);
    LoadCounter counter;
    Director::instance().tick(Director::Draw::Yes);
    const FrameLoad load = counter.take();
    if (load.triangles != busiest->load.triangles || load.drawCalls != busiest->load.drawCalls) {
        state.SkipWithError("the replay drew another frame: the game is not deterministic");
        return nullptr;
    }
    state.counters["tick_after_swap"] = busiest->tick;
    state.counters["draw_calls"] = load.drawCalls;
    state.counters["triangles"] = static_cast<double>(load.triangles);
    state.counters["turn_most_draw_calls"] = busiest->mostDrawCalls;
    return level;
}

/// Redraws the busiest frame through the scene graph, up to the moment that the GPU has finished.
void throughTheGame(benchmark::State& state) {
    const auto level = reachBusiestFrame(state);
    if (!level) return;
    LoadCounter counter;
    std::size_t fewest = SIZE_MAX;
    std::size_t most = 0;
    for ([[maybe_unused]] auto frame : state) {
        level->redraw();
        glFinish();
        const std::size_t triangles = counter.take().triangles;
        fewest = std::min(fewest, triangles);
        most = std::max(most, triangles);
    }
    // Frame clips step as they are traversed, so each redraw may show a slightly different frame.
    state.counters["fewest_triangles"] = static_cast<double>(fewest);
    state.counters["most_triangles"] = static_cast<double>(most);
}

// The plain replay.

/// One draw call of the frame, within the prepared buffers.
struct PlainCall {
    GLuint program;
    GLuint texture;
    GLint sourceFactor;
    GLint destinationFactor;
    std::size_t firstVertex;
    std::size_t firstIndex;
    std::size_t indexCount;
};

/// What the frame drew on the screen, gathered into one buffer of vertices and one of indices.
struct CapturedFrame {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<PlainCall> calls;
    /// Draw calls that coloured no pixel of the screen, which the replay leaves out.
    int stencilCalls = 0;
    int textureCalls = 0;
    /// Draw calls by a node's own program, whose uniforms the replay leaves as the last of them set them.
    int ownProgramCalls = 0;
};

GLint glInteger(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

/// Draws the present moment once more, keeping what each draw call hands to GL, and the program, texture and blending
/// that GL was left with for it.
CapturedFrame captureFrame(LevelInPlay& level) {
    CapturedFrame frame;
    Renderer::instance().setDrawListener([&frame](const DrawnBatch& batch) {
        if (batch.paintsStencil) return void(++frame.stencilCalls);
        if (batch.intoTexture) return void(++frame.textureCalls);
        if (batch.material.program) ++frame.ownProgramCalls;
        frame.calls.push_back({static_cast<GLuint>(glInteger(GL_CURRENT_PROGRAM)),
                               static_cast<GLuint>(glInteger(GL_TEXTURE_BINDING_2D)), glInteger(GL_BLEND_SRC_RGB),
                               glInteger(GL_BLEND_DST_RGB), frame.vertices.size(), frame.indices.size(),
                               batch.indices.size()});
        frame.vertices.insert(frame.vertices.end(), batch.vertices.begin(), batch.vertices.end());
        frame.indices.insert(frame.indices.end(), batch.indices.begin(), batch.indices.end());
    });
    level.redraw();
    Renderer::instance().setDrawListener({});
    return frame;
}

/// Fills a buffer once, for good.
void prepareBuffer(GLenum target, std::span<const std::byte> bytes) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
}

/// The attribute locations that the engine binds for its programs.
enum Attribute : GLuint { kPosition, kColor, kTexCoord };

/// Points the attributes at the vertices of one call, whose indices start from 0.
void pointAttributesAt(std::size_t firstVertex) {
    const auto at = [firstVertex](std::size_t member) {
        return reinterpret_cast<const void*>(firstVertex * sizeof(Vertex) + member);
    };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, texCoord)));
}

void drawPlainly(const CapturedFrame& frame) {
    glClear(GL_COLOR_BUFFER_BIT);
    GLuint program = 0;
    for (const PlainCall& call : frame.calls) {
        if (std::exchange(program, call.program) != call.program) glUseProgram(call.program);
        glBindTexture(GL_TEXTURE_2D, call.texture);
        glBlendFunc(static_cast<GLenum>(call.sourceFactor), static_cast<GLenum>(call.destinationFactor));
        pointAttributesAt(call.firstVertex);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(call.firstIndex * sizeof(std::uint16_t)));
    }
}

/// The share of pixels that are not the same in two pictures of one size.
double differingShare(const Image& a, const Image& b) {
    const auto differs = [](Rgba p, Rgba q) {
        const auto far = [](int x, int y) { return std::abs(x - y) > kPixelTolerance; };
        return far(p.r, q.r) || far(p.g, q.g) || far(p.b, q.b);
    };
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) count += differs(a.pixels()[i], b.pixels()[i]);
    return static_cast<double>(count) / static_cast<double>(a.pixels().size());
}

/// Draws the busiest frame's triangles from buffers filled once, with the programs, textures and blending that the game
/// used: the programs keep the projection that the game gave them. Only that work is timed, up to the moment that the
/// GPU has finished.
void asOnePreparedBuffer(benchmark::State& state) {
    const auto level = reachBusiestFrame(state);
    if (!level) return;
    const CapturedFrame frame = captureFrame(*level);
    const Image gamePicture = Renderer::instance().screenshot();

    // The frame's target is still bound, and the clear colour is the game's.
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    prepareBuffer(GL_ARRAY_BUFFER, std::as_bytes(std::span(frame.vertices)));
    prepareBuffer(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(frame.indices)));

    drawPlainly(frame);
    glFinish();
    for ([[maybe_unused]] auto round : state) {
        drawPlainly(frame);
        glFinish();
    }
    state.counters["plain_calls"] = static_cast<double>(frame.calls.size());
    state.counters["left_out_calls"] = frame.stencilCalls + frame.textureCalls;
    state.counters["own_program_calls"] = frame.ownProgramCalls;
    state.counters["differing_pixels"] = differingShare(gamePicture, Renderer::instance().screenshot());
}

// Software GL works on threads of its own, so only real time tells.
void inRealTime(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(throughTheGame)->Name("frame/game")->Apply(inRealTime);
BENCHMARK(asOnePreparedBuffer)->Name("frame/raw_gl")->Apply(inRealTime);

}  // namespace
