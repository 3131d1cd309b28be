/*
 * Lays out a string and draws it as a mesh of glyphs. Changes that can move letters go through
 * `textChanged`, which renews the layout and content size at once and drops the mesh; `draw`
 * builds a new mesh when it needs one.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/text/FontCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"

namespace engine {

Label* Label::create(std::string text, const std::string& font, float fontSize) {
    return create(std::move(text), font, TextStyle{.fontSize = fontSize});
}

Label* Label::create(std::string text, const std::string& font, const TextStyle& style) {
    return make<Label>(std::move(text), FontCache::instance().trueType(font), style);
}

Label* Label::createWithBitmapFont(std::string text, const std::string& fontFile, const TextStyle& style) {
    Font* font = FontCache::instance().bitmap(fontFile);
    return font ? make<Label>(std::move(text), *font, style) : nullptr;
}

Label::Label(std::string text, Font& font, const TextStyle& style)
    : text_(std::move(text)), font_(&font), style_(style) {
    setAnchorPoint(kMiddle);
    textChanged();
}

// `TextMesh` is a complete type here, as deleting `mesh_` requires.
Label::~Label() = default;

void Label::setString(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    textChanged();
}

void Label::setStyle(const TextStyle& style) {
    style_ = style;
    textChanged();
}

void Label::setFontSize(float size) {
    style_.fontSize = size;
    textChanged();
}

void Label::setTextColor(Rgba color) {
    style_.color = color;
    // A colour moves no letters, so the layout stays and only the mesh is dropped.
    mesh_.reset();
}

void Label::setAlignment(TextAlignment alignment) {
    style_.alignment = alignment;
    textChanged();
}

void Label::setMaxLineWidth(float width) {
    style_.maxLineWidth = width;
    textChanged();
}

float Label::getLineHeight() const {
    return font_->lineHeight() * layout_.fontSize;
}

int Label::getLineCount() const {
    return static_cast<int>(layout_.lines.size());
}

// Uses the label's present style, line width included, but leaves the label as it is.
Size Label::measure(std::string_view text) const {
    return TextLayout::of(text, *font_, style_).size;
}

void Label::textChanged() {
    layout_ = TextLayout::of(text_, *font_, style_);
    mesh_.reset();
    setContentSize(layout_.size);
}

void Label::draw(Renderer& renderer, const Transform& world) {
    if (!renderer.shows(getDisplayedColor())) return;
    // The more stretched axis counts. Scaled by 2 across and 1 up, at 1.5 pixels per unit, this
    // gives 3, so a size of 20 asks for 60 pixels per em.
    const float scale = std::max(length({world.a, world.b}), length({world.c, world.d})) * renderer.pixelsPerUnit();
    const int pixelsPerEm = font_->isScalable() ? TextMesh::pixelsPerEmFor(layout_.fontSize * scale) : 0;
    // A font that isn't scalable stays at 0, so zooming never rebuilds its mesh.
    if (!mesh_ || mesh_->pixelsPerEm() != pixelsPerEm) {
        mesh_ = std::make_unique<TextMesh>(layout_, *font_, style_, pixelsPerEm);
    }
    mesh_->draw(renderer, materialWith(nullptr), vertexColor(), world);
}

}  // namespace engine
