#pragma once

/// Parses rich-text markup, by a table of tags that starts with these. Tags nest; an unknown one is passed over.
///
///     font(face size color)  b  i  u  del  small  big  br  a(href)  img(src width height)
///     outline(color size)  shadow(color offsetWidth offsetHeight blurRadius)  glow(color)

#include "component/ui/richtext/RichText.h"
#include "engine/base/Service.h"

namespace pugi {
class xml_node;
}

namespace cc {

class RichMarkup : public engine::Service<RichMarkup> {
public:
    RichMarkup();

    /// An empty handler removes the tag.
    void setTag(const std::string& tag, RichText::TagHandler handler) { tags_[tag] = std::move(handler); }
    /// Appends the elements to `target`.
    void parse(const std::string& markup, RichText& target) const;

private:
    void parseChildren(const pugi::xml_node& parent, const RichStyle& style, RichText& target, int depth) const;

    std::map<std::string, RichText::TagHandler> tags_;
};

/// The attributes of a tag, for its handler.
std::string textAttribute(const RichText::Attributes& attributes, const std::string& name, std::string absent = {});
float numberAttribute(const RichText::Attributes& attributes, const std::string& name, float absent);
engine::Rgba colorAttribute(const RichText::Attributes& attributes, engine::Rgba absent);

}  // namespace cc
