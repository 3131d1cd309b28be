#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Vertex.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Renderer;

/// The quads that show a laid-out text at one sharpness: shadow, glow, outline and then the letters.
class TextMesh {
public:
    /// The glyph size for text whose em covers this many pixels of the screen.
    static int pixelsPerEmFor(float screenPixels);

    TextMesh(const TextLayout& layout, Font& font, const TextStyle& style, int pixelsPerEm);

    int pixelsPerEm() const { return pixelsPerEm_; }

    /// `tint` is premultiplied. The material's texture is not used.
    void draw(Renderer& renderer, Material material, Rgba tint, const Transform& world);

private:
    struct Layer {
        Rgba color;
        /// In design units.
        float grow = 0;
        float blur = 0;
        Vec2 offset{0, 0};
    };

    struct Run {
        RefPtr<Texture> texture;
        Rgba color;
        std::vector<Quad> quads;
    };

    static std::vector<Layer> layersOf(const TextStyle& style, const Font& font, float fontSize);
    void addLetters(const TextLayout& layout, Font& font, const Layer& layer, bool italic);
    void addRules(const TextLayout& layout, const Layer& layer, float height);
    void addQuad(Texture* texture, Rgba color, const Quad& quad);

    int pixelsPerEm_;
    std::vector<Run> runs_;
};

}  // namespace engine
