/*
 * Writes the forms as two binary files that list them in the same order. The form file holds the
 * names, fathers and block values of the elements; the control file holds their control fields,
 * after a table that tells how the fields of each type are stored. Both pass the place of each
 * form or element to the writer before its values, so that one that does not fit is reported
 * there. `emptyBlock` supplies the values that an element starts from.
 */
#include "pack/layouts/Layout.h"

#include <cmath>

#include "pack/core/RecordWriter.h"

namespace pack::layouts {
namespace {

constexpr std::int16_t kUnscaled = 100;

void writeBlock(RecordWriter& out, const std::string& name, const std::string& father, const cc::BlockValues& block) {
    out.string(name).string(father);
    // The values carry no keys, so their order in the block is the format.
    for (std::size_t i = 0; i < block.storedCount(); ++i) out.int16(block.values[i]);
}

void writeField(RecordWriter& out, cc::BaseElementType kind, const FieldValue& value) {
    using enum cc::BaseElementType;
    // Texts must leave first, because `std::get<double>` throws on a value that holds a string.
    if (kind == String) {
        out.string(std::get<std::string>(value));
        return;
    }
    const double number = std::get<double>(value);
    switch (kind) {
        case Hundredths: out.hundredths(number); break;
        // Unsigned, because a colour with an alpha of 128 or more is too large for a signed 32-bit
        // field.
        case Colour: out.uint32(std::llround(number)); break;
        case Int32: out.int32(std::llround(number)); break;
        default: out.int16(std::llround(number));
    }
}

void writeControl(RecordWriter& out, const Element& element) {
    const auto fields = cc::schemaOf(element.type).fields;
    out.at(element.where).string(element.name).int16(static_cast<int>(element.type)).count(fields.size());
    // Needs one value for each field of the schema, in its order, as `FieldReader::read` delivers
    // them. The storage kind comes from the same `storageOf` as there, so number and text cannot
    // be mixed up.
    for (std::size_t i = 0; i < fields.size(); ++i) writeField(out, cc::storageOf(fields[i].type), element.fields[i]);
}

}  // namespace

cc::BlockValues emptyBlock() {
    using enum cc::FormDataType;
    cc::BlockValues block;
    // No animation. Numbers count from 0, so 0 would mean a real file.
    block[MainAnimationFile] = block[SecondAnimationFile] = block[ThirdAnimationFile] = -1;
    block[Alignment] = cc::alignment::kNone;
    block[ScaleXPercent] = block[ScaleYPercent] = kUnscaled;
    return block;
}

std::string writeFormFile(const std::vector<Form>& forms, const std::vector<std::string>& animationFiles) {
    RecordWriter out;
    out.count(animationFiles.size());
    for (const std::string& name : animationFiles) out.string(name);
    out.count(0);  // The second name list, which nothing reads.

    out.count(forms.size());
    for (const Form& form : forms) {
        // One more than the elements, because the form itself is written as the first block, with
        // no father.
        out.at(form.where).count(form.elements.size() + 1).string(form.name);
        writeBlock(out, form.name, "", emptyBlock());
        for (const Element& element : form.elements) {
            writeBlock(out.at(element.where), element.name, element.father, element.block);
        }
    }
    return out.bytes();
}

std::string writeControlFile(const std::vector<Form>& forms) {
    RecordWriter out;
    // The controls further down do not repeat how their fields are stored, so this table must
    // agree with what `writeField` writes; both ask `storageOf`.
    out.count(cc::kControlSchemas.size());
    for (const cc::ControlSchema& schema : cc::kControlSchemas) {
        out.string(schema.name).count(schema.fields.size());
        for (const cc::Field& field : schema.fields) out.int16(static_cast<int>(cc::storageOf(field.type)));
    }

    out.count(forms.size());
    for (const Form& form : forms) {
        out.at(form.where).string(form.name).count(form.elements.size());
        for (const Element& element : form.elements) writeControl(out, element);
    }
    return out.bytes();
}

}  // namespace pack::layouts
