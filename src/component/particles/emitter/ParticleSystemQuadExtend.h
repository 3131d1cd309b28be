#pragma once

#include <string>
#include <vector>

#include "component/particles/emitter/ParticleSystemExtend.h"
#include "engine/render/SpriteFrame.h"

/// The emitter that draws: one quad for each particle. Without a picture the quads are plain colour.
class ParticleSystemQuadExtend : public ParticleSystemExtend {
public:
    static ParticleSystemQuadExtend* create() { return engine::make<ParticleSystemQuadExtend>(); }
    static ParticleSystemQuadExtend* createWithTotalParticles(int total);

    void setTexture(engine::Texture* texture);
    /// `rect` is in pixels from the top left.
    void setTextureWithRect(engine::Texture* texture, const engine::Rect& rect);
    void setDisplayFrame(const engine::SpriteFrame& frame) { setTextureWithRect(frame.getTexture(), frame.getRect()); }
    engine::Texture* getTexture() const { return texture_; }

    void setBlendFunc(engine::BlendFunc blend) { blend_ = blend; }
    engine::BlendFunc getBlendFunc() const { return blend_; }
    void setBlendAdditive(bool additive) { blend_ = additive ? engine::kBlendAdditive : engine::kBlendPremultiplied; }
    bool isBlendAdditive() const { return blend_ == engine::kBlendAdditive; }

    std::string getDescription() const;

    /// The quads of the live particles in the emitter's own space. They are worked out only when they are drawn.
    const std::vector<engine::Quad>& updateParticleQuads();
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    void loadPictures() override;
    void loadPackedPictures(const std::string& atlasName, const std::string& frameList);

    engine::Vec2 centreOf(const cc::ParticleDataExtend& particle, const engine::Transform& fromWorld) const;
    engine::Vec2 sizeOf(const cc::ParticleDataExtend& particle) const;
    float rotationOf(const cc::ParticleDataExtend& particle, engine::Vec2 centre) const;
    engine::Rgba colourOf(const cc::ParticleDataExtend& particle) const;
    const engine::Rect& pictureOf(const cc::ParticleDataExtend& particle) const;

    engine::RefPtr<engine::Texture> texture_;
    engine::BlendFunc blend_;
    /// In texture coordinates: the one picture, and that of each page of the flip-book.
    engine::Rect picture_{0, 0, 1, 1};
    std::vector<engine::Rect> pages_;
    std::vector<engine::Quad> quads_;
};
