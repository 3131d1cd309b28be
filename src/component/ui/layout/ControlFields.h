#pragma once

/// Reads a control's record by field name:
///
///     const ControlFields<ControlType::Button> fields(data);
///     clickAction_ = fields.integer("click");
///
/// The name is looked up in ControlSchema.h at compile time, so one that the type lacks, or that is of another kind,
/// doesn't compile. A field beyond the end of a short record has the schema's fallback.

#include <string>
#include <string_view>
#include <vector>

#include "component/ui/layout/ControlSchema.h"
#include "component/ui/layout/UISourceControlData.h"
#include "engine/base/Color.h"

namespace cc {

enum class FieldPool { Int, Colour, Float, String };

constexpr FieldPool poolOf(BaseElementType kind) {
    switch (kind) {
        case BaseElementType::String: return FieldPool::String;
        case BaseElementType::Colour: return FieldPool::Colour;
        case BaseElementType::Hundredths: return FieldPool::Float;
        default: return FieldPool::Int;
    }
}

/// The value of one of the integer fields that most types share, wherever this record's type keeps it.
int commonField(const UISourceControlData& data, const Field& field);

namespace detail {

int readInt(const UISourceControlData& data, int position, const Field& field);
std::uint32_t readColour(const UISourceControlData& data, int position, const Field& field);
float readFloat(const UISourceControlData& data, int position, const Field& field);
std::string readString(const UISourceControlData& data, int position);
std::string readName(const UISourceControlData& data, int position);
std::vector<std::string> readList(const UISourceControlData& data, int position);

/// Not constexpr and never defined: reaching it stops the compilation.
void theControlTypeHasNoSuchField();

}  // namespace detail

template <ControlType Type>
class ControlFields {
    template <FieldPool Pool>
    struct Key {
        consteval Key(const char* name) : position(schemaOf(Type).find(name)) {
            if (position < 0 || poolOf(storageOf(field().type)) != Pool) detail::theControlTypeHasNoSuchField();
        }
        constexpr const Field& field() const { return schemaOf(Type).fields[position]; }

        int position;
    };

public:
    explicit ControlFields(const UISourceControlData& data) : data_(data) {}

    int integer(Key<FieldPool::Int> key) const { return detail::readInt(data_, key.position, key.field()); }
    bool flag(Key<FieldPool::Int> key) const { return integer(key) == 1; }
    template <class Enum>
    Enum choice(Key<FieldPool::Int> key) const {
        return static_cast<Enum>(integer(key));
    }
    float decimal(Key<FieldPool::Float> key) const { return detail::readFloat(data_, key.position, key.field()); }
    engine::Rgba colour(Key<FieldPool::Colour> key) const {
        return engine::Rgba::fromArgb(detail::readColour(data_, key.position, key.field()));
    }
    std::string text(Key<FieldPool::String> key) const { return detail::readString(data_, key.position); }
    /// The name of a file or an element: without blanks around it, and empty where the record says "empty".
    std::string name(Key<FieldPool::String> key) const { return detail::readName(data_, key.position); }
    std::vector<std::string> list(Key<FieldPool::String> key) const { return detail::readList(data_, key.position); }

private:
    const UISourceControlData& data_;
};

}  // namespace cc
