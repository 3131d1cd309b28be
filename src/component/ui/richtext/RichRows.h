#pragma once

/// Turns rich-text elements into nodes and breaks them into rows of a given width.

#include <string_view>

#include "component/ui/richtext/RichText.h"

namespace engine {
class Label;
}

namespace cc {

class RichRows {
public:
    struct Piece {
        engine::Node* node;
        std::string url;
    };
    struct Row {
        std::vector<Piece> pieces;
        engine::Size size;
    };

    RichRows(float width, RichText::WrapMode mode) : width_(width), mode_(mode) {}

    void add(const RichElement& element);

    const std::vector<Row>& get() const { return rows_; }
    /// The widest row by all the rows.
    engine::Size getSize() const;

private:
    void addElement(const RichElementText& run);
    void addElement(const RichElementImage& image);
    void addElement(const RichElementCustomNode& custom);
    void addElement(const RichElementNewLine&);

    void addLine(std::string_view text, const RichStyle& style);
    /// How many bytes of the text go on the current row.
    std::size_t fittingLength(std::string_view text, const engine::Label& label) const;
    void addWhole(engine::Node* node, const std::string& url);
    void append(engine::Node& node, const std::string& url);
    float spaceLeft() const { return width_ - rows_.back().size.width; }

    float width_;
    RichText::WrapMode mode_;
    std::vector<Row> rows_{1};
    /// The height of the latest text, which is what an empty row gets.
    float lineHeight_ = 0;
};

}  // namespace cc
