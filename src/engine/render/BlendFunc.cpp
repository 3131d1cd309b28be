/*
 * Turns the raw factor numbers of a data file into a BlendFunc, judging each side on its own, so
 * that one bad number leaves the other as it was.
 */
#include "engine/render/BlendFunc.h"

namespace engine {
namespace {

BlendFactor factorOr(int raw, BlendFactor last, BlendFactor fallback) {
    const auto factor = static_cast<BlendFactor>(raw);
    // A negative number turns into a huge unsigned one and fails both ranges; 2 to 767 fall into
    // the gap between them.
    const bool known = factor <= BlendFactor::One || (factor >= BlendFactor::SrcColor && factor <= last);
    return known ? factor : fallback;
}

}  // namespace

BlendFunc BlendFunc::fromRaw(int source, int destination) {
    // Saturation is a source factor only.
    return {factorOr(source, BlendFactor::SrcAlphaSaturate, kBlendPremultiplied.source),
            factorOr(destination, BlendFactor::OneMinusDstColor, kBlendPremultiplied.destination)};
}

}  // namespace engine
