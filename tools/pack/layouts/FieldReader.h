#pragma once

#include <vector>

#include "pack/core/Compiler.h"
#include "pack/layouts/Layout.h"

namespace pack::layouts {

/// Reads an element's control fields by the table in ControlSchema.h, and checks what they refer to.
class FieldReader {
public:
    explicit FieldReader(const Build& build) : build_(build) {}

    std::vector<FieldValue> read(const Value& element, cc::ControlType type);

    /// The element names that fields have mentioned, which can be checked only once the whole form is known.
    const std::vector<Value>& mentionedElements() const { return mentionedElements_; }

private:
    double readNumber(const Value& given, const cc::Field& field) const;
    std::string readText(const Value& given, cc::FieldType type);
    std::string readList(const Value& given, cc::FieldType itemType);

    const Build& build_;
    std::vector<Value> mentionedElements_;
};

}  // namespace pack::layouts
