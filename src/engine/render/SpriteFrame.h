#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

/// Where a picture lies in a texture. A sheet may have trimmed its transparent margin and turned it.
struct TextureRegion {
    /// The top left in the texture's pixels (y down), and the trimmed size before any turning.
    Rect rect;
    /// Whether it is stored turned a quarter clockwise.
    bool rotated = false;
    /// From the middle of the untrimmed picture to the middle of the trimmed one, y up.
    Vec2 offset;
    Size originalSize;

    static TextureRegion untrimmed(const Rect& rect) { return {rect, false, {}, rect.size()}; }

    /// The trimmed part, measured from the lower left of the untrimmed picture.
    Rect trimmedArea() const;

    /// Takes the untrimmed picture to another size.
    Transform stretchedTo(Size size) const;

    /// The texture coordinates of a point measured from the lower left of the untrimmed picture.
    Vec2 texCoordAt(Vec2 point, const Texture& texture) const;

    /// A white quad over `area` that shows `part` of the untrimmed picture.
    Quad quadShowing(const Rect& part, const Rect& area, const Texture& texture) const;
};

/// One picture of a sprite sheet: a texture and a region of it.
class SpriteFrame : public Ref {
public:
    SpriteFrame(Texture& texture, const TextureRegion& region) : texture_(&texture), region_(region) {}
    /// All of a texture.
    explicit SpriteFrame(Texture& texture)
        : SpriteFrame(texture, TextureRegion::untrimmed(Rect::at({}, texture.getContentSize()))) {}

    Texture* getTexture() const { return texture_.get(); }
    const TextureRegion& getRegion() const { return region_; }
    const Rect& getRect() const { return region_.rect; }
    bool isRotated() const { return region_.rotated; }
    Vec2 getOffset() const { return region_.offset; }
    Size getOriginalSize() const { return region_.originalSize; }

private:
    RefPtr<Texture> texture_;
    TextureRegion region_;
};

}  // namespace engine
