/*
 * Loads the layout's picture into a texture and shows it through a sprite as large as the box;
 * without a name or a texture the box stays empty.
 */
#include "component/ui/controls/UIBGSprite.h"

#include "component/ui/layout/ControlFields.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"

namespace cc {

UIBGSprite::UIBGSprite(const std::string& formName, const std::string& elementName, const UISourceControlData& data) {
    const ControlFields<ControlType::BGSprite> fields(data);
    initFromLayout(formName, elementName, data);

    const std::string file = fields.name("picture");
    engine::Texture* texture = file.empty() ? nullptr : engine::TextureCache::instance().addImage(file);
    if (!texture) return;
    texture->setFilter(engine::TextureFilter::Linear);
    texture->setWrap(fields.choice<engine::TextureWrap>("wrap.x"), fields.choice<engine::TextureWrap>("wrap.y"),
                     fields.colour("border"));
    // The sprite's rectangle shares the texture's centre. For a 100 by 100 picture in a 300 by 200
    // box the corner is (50, 50) - (150, 100) = (-100, -50), and the wrap modes fill what lies
    // outside the picture. A smaller box crops it instead.
    const engine::Vec2 corner = texture->getContentSize().centre() - getContentSize().centre();
    addChild(engine::Sprite::createWithTexture(texture, engine::Rect::at(corner, getContentSize())));
}

}  // namespace cc
