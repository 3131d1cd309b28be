/*
 * Builds the quads of a laid-out text once, from the back layer to the front, and on each draw
 * only colours and submits them. The style is split into layers, and each adds its letters and
 * then its rules. Quads are gathered into runs that share a texture and a colour. Glyph pictures
 * are measured in ems and scaled by the font size, so the pixel size affects sharpness and not the
 * layout.
 */
#include "engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kSmallestEm = 16;
constexpr float kLargestEm = 256;
constexpr float kOversampling = 2;
constexpr float kSizesPerDoubling = 2;

// In ems.
constexpr float kItalicSlant = 0.2f;
constexpr float kUnderlineHeight = -0.13f;
constexpr float kStrikethroughHeight = 0.25f;
constexpr float kRuleThickness = 0.06f;
constexpr float kGlowGrowth = 0.05f;
constexpr float kGlowBlur = 0.15f;
constexpr float kWidestEffect = 0.5f;

// Points on the baseline stay put, those above lean right and those below lean left: 10 up moves a
// corner by 2.
void slant(Quad& quad, float baseline) {
    for (Vertex* corner : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight}) {
        corner->position.x += (corner->position.y - baseline) * kItalicSlant;
    }
}

}  // namespace

// With up to two texels to a pixel, a glyph stays sharp wherever it falls between pixels, and so glides when it moves.
// The sizes come in steps, so that a label that is being scaled doesn't fill the atlas.
int TextMesh::pixelsPerEmFor(float screenPixels) {
    const float wanted = std::min(std::max(kSmallestEm, screenPixels * kOversampling), kLargestEm);
    // Rounds down to a power of the square root of 2. For 30 screen pixels 60 are wanted; log2
    // gives 5.9, doubled and floored 11, and so 2^5.5, or 45.
    const float step = std::floor(std::log2(wanted) * kSizesPerDoubling);
    return static_cast<int>(std::exp2(step / kSizesPerDoubling));
}

TextMesh::TextMesh(const TextLayout& layout, Font& font, const TextStyle& style, int pixelsPerEm)
    : pixelsPerEm_(pixelsPerEm) {
    for (const Layer& layer : layersOf(style, font, layout.fontSize)) {
        addLetters(layout, font, layer, style.italic);
        // A rule is a plain quad without a texture, so it can't be blurred and is left out of soft
        // layers.
        if (layer.blur > 0) continue;
        if (style.underline) addRules(layout, layer, kUnderlineHeight);
        if (style.strikethrough) addRules(layout, layer, kStrikethroughHeight);
    }
}

std::vector<TextMesh::Layer> TextMesh::layersOf(const TextStyle& style, const Font& font, float fontSize) {
    const float outline = font.isScalable() && style.outline ? std::max(style.outline->width, 0.f) : 0;
    std::vector<Layer> layers;
    // The shadow is as wide as the outlined letters, as it is cast by both.
    if (style.shadow) layers.push_back({style.shadow->color, outline, style.shadow->blur, style.shadow->offset});
    if (style.glow && font.isScalable()) {
        layers.push_back({*style.glow, outline + kGlowGrowth * fontSize, kGlowBlur * fontSize});
    }
    // The outline is a set of larger letters, whose middle the layer after it covers.
    if (outline > 0) layers.push_back({style.outline->color, outline});
    layers.push_back({style.color});
    return layers;
}

void TextMesh::addLetters(const TextLayout& layout, Font& font, const Layer& layer, bool italic) {
    const float em = layout.fontSize;
    // With 0 as its first argument, std::max also turns the NaN of 0 / 0 into 0.
    const auto toEms = [em](float units) { return std::min(std::max(0.f, units / em), kWidestEffect); };
    const GlyphLook look{pixelsPerEm_, layout.boldness + toEms(layer.grow), toEms(layer.blur)};
    for (const TextLayout::Letter& letter : layout.letters) {
        const auto picture = font.picture(letter.code, look);
        // Letters without a picture, such as spaces, have already had their room from the layout.
        if (!picture) continue;
        const Vec2 pen = letter.pen + layer.offset;
        const Rect area = Rect::at(pen + picture->area.origin() * em, picture->area.size() * em);
        Quad quad = Quad::covering(area, picture->texCoords, kNoTint);
        if (italic) slant(quad, pen.y);
        addQuad(picture->texture, layer.color, quad);
    }
}

void TextMesh::addRules(const TextLayout& layout, const Layer& layer, float height) {
    for (const TextLayout::Line& line : layout.lines) {
        // Growth goes out on all sides. At size 100 an underline spans -13 to -7 from the
        // baseline; grown by 2, it spans -15 to -5.
        const Vec2 corner = line.start + layer.offset + Vec2{0, height * layout.fontSize} - layer.grow;
        const Size size{line.width + 2 * layer.grow, kRuleThickness * layout.fontSize + 2 * layer.grow};
        addQuad(nullptr, layer.color, Quad::covering(Rect::at(corner, size), {}, kNoTint));
    }
}

void TextMesh::addQuad(Texture* texture, Rgba color, const Quad& quad) {
    // Only the last run is extended. Joining an earlier one would draw the quad beneath what came
    // between.
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().color != color)
        runs_.push_back({texture, color});
    runs_.back().quads.push_back(quad);
}

void TextMesh::draw(Renderer& renderer, Material material, Rgba tint, const Transform& world) {
    for (Run& run : runs_) {
        // Starts from the run's own colour each time, so tints don't build up from draw to draw
        // and a new one needs no new mesh.
        const Rgba color = modulated(run.color.premultiplied(), tint);
        for (Quad& quad : run.quads) quad.setColor(color);
        material.texture = run.texture;
        renderer.drawQuads(material, run.quads, world);
    }
}

}  // namespace engine
