// The part of UIBase that decides where a node goes: its layout rectangle, its anchor and the screen's edges.

#include <cmath>

#include "component/ui/UIBase.h"
#include "component/ui/UIManager.h"
#include "component/ui/layout/ControlFields.h"
#include "engine/scene/Viewport.h"

namespace cc {
namespace {

constexpr int kFitToUIScale = 1;

/// The bits of an alignment that belong to one axis, which runs from the left or from the top.
struct AxisBits {
    int start;
    int centre;
    int end;
};

constexpr AxisBits kHorizontal{alignment::kLeft, alignment::kCentreX, alignment::kRight};
constexpr AxisBits kVertical{alignment::kTop | alignment::kTopAlias, alignment::kCentreY, alignment::kBottom};

/// `extra` is how much longer the real axis is than the designed one.
float aligned(float designed, float extra, int flags, AxisBits bits) {
    if (flags & bits.start) return designed;
    if (flags & bits.centre) return designed + extra / 2;
    if (flags & bits.end) return designed + extra;
    return 0;
}

}  // namespace

void UIBase::initFromLayout(const std::string& formName, const std::string& elementName,
                            const UISourceControlData& data) {
    anchorType_ = static_cast<UIAnchorType>(commonField(data, schema::kAnchor));
    enterActionId_ = commonField(data, schema::kEnter);
    outActionId_ = commonField(data, schema::kOut);
    setUIElementName(formName, elementName);
    setLocalZOrder(layoutValue(FormDataType::ZOrder));
    placeAt(UIManager::instance().getBlockRect(formName, elementName));
    if (layoutValue(FormDataType::Hidden) == 1) Node::setVisible(false);
}

int UIBase::layoutValue(FormDataType type) const {
    return UIManager::instance().getBlockDataByType(formIndex_, blockIndex_, type);
}

engine::Vec2 UIBase::layoutAnimationScale() const {
    return engine::Vec2(layoutValue(FormDataType::ScaleXPercent), layoutValue(FormDataType::ScaleYPercent)) / 100.f;
}

void UIBase::placeAt(const engine::Rect& designRect) {
    designRect_ = designRect;
    setContentSize(designRect.size());
    const engine::Vec2 centre = designRect.centre();
    centreOn({centre.x, engine::Viewport::instance().getDesignSize().height - centre.y});
}

void UIBase::centreOn(engine::Vec2 world) {
    const engine::Vec2 centre = getParent() ? getParent()->convertToNodeSpace(world) : world;
    setHomePosition(centre - getTouchRect().centre());
}

void UIBase::moveOriginTo(UIAnchorType type) {
    const engine::Vec2 shift = (anchorFraction(type) - anchorFraction(anchorType_)) * getContentSize().toVec2();
    anchorType_ = type;
    homePosition_ += shift;
    setPosition(getPosition() + shift);
}

void UIBase::setHomePosition(engine::Vec2 position) {
    homePosition_ = position;
    setPosition(position);
}

engine::Vec2 UIBase::anchorFraction(UIAnchorType type) {
    switch (type) {
        case UIAnchorType::TopLeft: return {0, 1};
        case UIAnchorType::BottomLeft: return {0, 0};
        case UIAnchorType::TopRight: return {1, 1};
        case UIAnchorType::BottomRight: return {1, 0};
        case UIAnchorType::Top: return {0.5f, 1};
        case UIAnchorType::Bottom: return {0.5f, 0};
        case UIAnchorType::Left: return {0, 0.5f};
        case UIAnchorType::Right: return {1, 0.5f};
        default: return {0.5f, 0.5f};
    }
}

engine::Rect UIBase::getTouchRect() const {
    const engine::Size size = getContentSize();
    return engine::Rect::at(-anchorFraction(anchorType_) * size.toVec2(), size);
}

engine::Rect UIBase::getTouchRectInWorldTransform() const {
    const engine::Rect rect = getTouchRect();
    return engine::Rect::at(convertToWorldSpace({0, 0}) + rect.origin(), rect.size());
}

engine::Vec2 UIBase::getWorldPosition() const {
    const auto* parent = dynamic_cast<const UIBase*>(getParent());
    return parent ? getPosition() + parent->getWorldPosition() : getPosition();
}

bool UIBase::isInScreen() const {
    const engine::Rect screen = engine::Rect::at({0, 0}, engine::Viewport::instance().getDesignSize());
    return engine::Rect::at(convertToWorldSpace({0, 0}), getContentSize()).intersects(screen);
}

void UIBase::alignWith(bool vertical, UIBase* a, UIBase* b) {
    if (!a || !b) return;
    const auto bounds = [](const UIBase& node) {
        const engine::Rect rect = node.getTouchRect();
        return engine::Rect::at(node.getWorldPosition() + rect.origin(), rect.size());
    };
    engine::Rect span = bounds(*this);
    if (vertical) {
        span.y = bounds(*b).top();
        span.height = bounds(*a).y - span.y;
    } else {
        span.x = bounds(*a).x;
        span.width = bounds(*b).right() - span.x;
    }
    setContentSize(span.size());
    centreOn(span.centre());
}

bool UIBase::liesDirectlyOnForm() const {
    const auto* parent = dynamic_cast<const UIBase*>(getParent());
    return parent && (parent->elementName_.empty() || parent->elementName_ == parent->formName_);
}

void UIBase::onChildCreateComplete() {
    const auto* parent = dynamic_cast<const UIBase*>(getParent());
    if (alignment_ == alignment::kNone || !parent) return;

    const engine::Viewport& viewport = engine::Viewport::instance();
    const engine::Rect area = liesDirectlyOnForm() ? viewport.getVisibleRect() : parent->designRect_;
    const engine::Vec2 extra = area.size().toVec2() - viewport.getDesignSize().toVec2();
    const float x = aligned(designRect_.centre().x, extra.x, alignment_, kHorizontal);
    const float y = aligned(designRect_.centre().y, extra.y, alignment_, kVertical);
    centreOn({x + area.x, area.height - (y + area.y)});
}

void UIBase::onFormReadyLogic() {
    if (layoutValue(FormDataType::FitMode) != kFitToUIScale) return;
    const UIManager& manager = UIManager::instance();
    const engine::Rect rect = manager.getBlockRect(formName_, elementName_);
    const engine::Vec2 scale = manager.getUIScale();
    placeAt({std::trunc(rect.x * scale.x), std::trunc(rect.y * scale.y), std::trunc(rect.width * scale.x),
             std::trunc(rect.height * scale.y)});
}

}  // namespace cc
