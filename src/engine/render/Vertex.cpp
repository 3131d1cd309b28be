/*
 * Builds the corners of a rectangle, pairing its top edge with texCoords.y because texture
 * coordinates run down while the world's run up.
 */
#include "engine/render/Vertex.h"

namespace engine {

Quad Quad::covering(const Rect& area, const Rect& texCoords, Rgba color) {
    return {{{area.x, area.top()}, color, {texCoords.x, texCoords.y}},
            {{area.x, area.y}, color, {texCoords.x, texCoords.top()}},
            {{area.right(), area.top()}, color, {texCoords.right(), texCoords.y}},
            {{area.right(), area.y}, color, {texCoords.right(), texCoords.top()}}};
}

}  // namespace engine
