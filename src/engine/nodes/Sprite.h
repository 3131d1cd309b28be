#pragma once

#include <string>

#include "engine/nodes/DrawableNode.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// A picture, anchored at its middle. Its content size is the picture's; giving it another stretches the picture.
/// A sprite with no texture draws nothing.
class Sprite : public DrawableNode {
public:
    static Sprite* create();
    /// From a sprite frame or else a file of that name. These give null, and report it, if the picture is missing.
    static Sprite* create(const std::string& picture);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    /// These give null for null.
    static Sprite* createWithSpriteFrame(const SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);

    Sprite();

    /// Shows a sprite frame or else a file of that name. If there is neither, nothing changes and it gives false.
    bool setPicture(const std::string& picture);
    /// Null changes nothing.
    void setSpriteFrame(const SpriteFrame* frame);

    /// Shows all of the texture; null shows nothing and keeps the size.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }

    /// Shows this part of the texture (pixels, y down) and takes its size. Beyond the edge the texture wraps.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return region_.rect; }
    void setTextureRegion(const TextureRegion& region);
    const TextureRegion& getTextureRegion() const { return region_; }

    /// Mirrors the picture, but not the children.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setContentSize(Size size) override;
    void draw(Renderer& renderer, const Transform& world) override;

private:
    void rebuildQuad();

    RefPtr<Texture> texture_;
    Quad quad_;
    TextureRegion region_;
    bool quadIsStale_ = true;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
