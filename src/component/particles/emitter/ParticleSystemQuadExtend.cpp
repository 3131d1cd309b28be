#include "component/particles/emitter/ParticleSystemQuadExtend.h"

#include <fmt/core.h>

#include <algorithm>

#include "component/particles/ExtendParticleDataManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

using cc::ExtendParticleData;
using cc::ParticleDataExtend;
using engine::Rect;
using engine::Vec2;
using Line = cc::TimeLineType;

namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};
constexpr Rect kUnitSquare{-0.5f, -0.5f, 1, 1};

const cc::ParticleFile& particleFile() {
    return cc::ExtendParticleDataManager::instance().file();
}

engine::Texture* loadTexture(const std::string& path) {
    return path.empty() ? nullptr : engine::TextureCache::instance().addImage(path);
}

Rect gridCell(const cc::ParticleClipTextureData& grid, int cell) {
    if (grid.columns <= 0 || grid.rows <= 0) return kWholeTexture;
    const Vec2 size = 1.f / Vec2(grid.columns, grid.rows);
    const Vec2 corner = size * Vec2(cell % grid.columns, cell / grid.columns);
    return {corner.x, corner.y, size.x, size.y};
}

std::uint8_t scaled(float fraction, std::uint8_t full) {
    return fraction > 0 ? static_cast<std::uint8_t>(std::min(fraction, 1.f) * full) : 0;
}

}  // namespace

ParticleSystemQuadExtend* ParticleSystemQuadExtend::createWithTotalParticles(int total) {
    ParticleSystemQuadExtend* emitter = create();
    emitter->setTotalParticles(total);
    return emitter;
}

void ParticleSystemQuadExtend::setTexture(engine::Texture* texture) {
    texture_ = texture;
    picture_ = kWholeTexture;
}

void ParticleSystemQuadExtend::setTextureWithRect(engine::Texture* texture, const Rect& rect) {
    setTexture(texture);
    if (texture) picture_ = texture->texCoordsOf(rect);
}

std::string ParticleSystemQuadExtend::getDescription() const {
    return fmt::format("<ParticleSystemQuadExtend | Tag = {}, Total Particles = {}>", getTag(), getTotalParticles());
}

void ParticleSystemQuadExtend::loadPictures() {
    const ExtendParticleData& data = *description();
    const auto* clip = flipBook() ? cc::findRecord(particleFile().clipTextures, flipBook()->clipTextureName) : nullptr;
    const std::string& pictureName = clip ? clip->imageName : data.textureName;
    blend_ = data.blendFunc;
    pages_.clear();

    if (!data.packedTextureName.empty()) return loadPackedPictures(data.packedTextureName, pictureName);
    setTexture(loadTexture(pictureName));
    if (!clip) return;
    for (const auto& page : flipBook()->frames) pages_.push_back(gridCell(*clip, page.cell));
}

void ParticleSystemQuadExtend::loadPackedPictures(const std::string& atlasName, const std::string& frameList) {
    const cc::PackedInfo* atlas = cc::findRecord(particleFile().packedData, atlasName);
    const auto* cells = atlas ? cc::findRecord(atlas->frames, frameList) : nullptr;
    if (!cells || cells->empty()) return;

    setTextureWithRect(loadTexture(atlas->imageName), cells->front());
    if (!texture_ || !flipBook()) return;
    for (const auto& page : flipBook()->frames) {
        const int cell = std::clamp(page.cell, 0, static_cast<int>(cells->size()) - 1);
        pages_.push_back(texture_->texCoordsOf((*cells)[cell]));
    }
}

Vec2 ParticleSystemQuadExtend::centreOf(const ParticleDataExtend& particle, const engine::Transform& fromWorld) const {
    switch (description()->positionType) {
        case ExtendParticleData::PositionType::Free:
            return particle.position + fromWorld.apply(particle.emitterAtBirth);
        case ExtendParticleData::PositionType::Relative:
            return particle.position + particle.emitterAtBirth - getPosition();
        default: return particle.position;
    }
}

Vec2 ParticleSystemQuadExtend::sizeOf(const ParticleDataExtend& particle) const {
    const ExtendParticleData& data = *description();
    if (!data.separateSizeXY) return particle.size.value * particle.fractionOf(data, Line::SizePercent);
    return particle.size.value *
           Vec2(particle.fractionOf(data, Line::WidthPercent), particle.fractionOf(data, Line::HeightPercent));
}

float ParticleSystemQuadExtend::rotationOf(const ParticleDataExtend& particle, Vec2 centre) const {
    constexpr float kQuarterTurn = 90;
    const ExtendParticleData& data = *description();
    const bool facesAlongOrbit = data.rotationIsDir && data.emitterType == ExtendParticleData::EmitterType::Radius;
    return facesAlongOrbit ? cc::bearingOf(centre - particle.previousPosition) + kQuarterTurn : particle.rotation.value;
}

engine::Rgba ParticleSystemQuadExtend::colourOf(const ParticleDataExtend& particle) const {
    const engine::Vec4& own = particle.colour.value;
    const engine::Rgba node = getDisplayedColor();
    const std::uint8_t alpha = scaled(own.w, node.a);
    if (blend_ == engine::kBlendPremultiplied) {
        return {scaled(own.x * own.w, node.a), scaled(own.y * own.w, node.a), scaled(own.z * own.w, node.a), alpha};
    }
    return {scaled(own.x, node.r), scaled(own.y, node.g), scaled(own.z, node.b), alpha};
}

const Rect& ParticleSystemQuadExtend::pictureOf(const ParticleDataExtend& particle) const {
    return pages_.empty() ? picture_ : pages_[particle.frame];
}

const std::vector<engine::Quad>& ParticleSystemQuadExtend::updateParticleQuads() {
    quads_.clear();
    const engine::Transform fromWorld = getNodeToWorldTransform().inverse();
    for (const ParticleDataExtend& particle : getParticles()) {
        const Vec2 centre = centreOf(particle, fromWorld);
        const auto placing = engine::Transform::from(centre, rotationOf(particle, centre), sizeOf(particle));
        engine::Quad& quad =
            quads_.emplace_back(engine::Quad::covering(kUnitSquare, pictureOf(particle), colourOf(particle)));
        for (engine::Vertex* corner : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight}) {
            corner->position = placing.apply(corner->position);
        }
    }
    return quads_;
}

void ParticleSystemQuadExtend::draw(engine::Renderer& renderer, const engine::Transform& toWorld) {
    if (!renderer.isDrawing() || getParticleCount() == 0) return;
    renderer.drawQuads({texture_, blend_, getGLProgramState()}, updateParticleQuads(), toWorld);
}
