/*
 * Walks the tree of a layout source and flattens it into a form: a list of elements that name
 * their fathers and hold boxes worked out on the design screen. `addChildren` and `addElement`
 * call each other down the tree, handing on the box that children are placed in. Each element gets
 * its control fields from `FieldReader` and its block values here. Names are gathered on the way,
 * and mentions of elements are checked once the tree is complete.
 */
#include "pack/layouts/FormReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "pack/layouts/FieldReader.h"
#include "pack/layouts/Placement.h"

namespace pack::layouts {
namespace {

using cc::ControlType;
using cc::FormDataType;

constexpr double kSmallestTouchTarget = 80;

// Ties a key of the source to the two block values that hold its animation: the number of the file
// and the index within it.
struct AnimationSlot {
    std::string_view key;
    FormDataType file;
    FormDataType action;
};

constexpr AnimationSlot kAnimationSlots[] = {
    {"animation", FormDataType::MainAnimationFile, FormDataType::MainAnimationAction},
    {"second_animation", FormDataType::SecondAnimationFile, FormDataType::SecondAnimationAction},
    {"third_animation", FormDataType::ThirdAnimationFile, FormDataType::ThirdAnimationAction},
};

std::span<const AnimationSlot> animationSlotsOf(ControlType type) {
    // The span points into a constant array, so it may be returned.
    const std::span<const AnimationSlot> all = kAnimationSlots;
    switch (type) {
        case ControlType::AniBox:
        case ControlType::Button:
        case ControlType::CheckBox:
        case ControlType::CheckBoxGroup:
        case ControlType::MultiLayerCheckBoxGroup:
        case ControlType::SkillButton: return all;
        case ControlType::ProgressBar:
        case ControlType::DynamicCheckBoxGroup: return all.first(1);
        default: return {};
    }
}

ControlType readType(const Value& element) {
    if (const Value type = element["type"]) {
        std::vector<std::string_view> names;
        for (const cc::ControlSchema& schema : cc::kControlSchemas) names.push_back(schema.name);
        // The position in the schema table becomes the type, so the table must be in the order of
        // the `ControlType` values.
        return static_cast<ControlType>(type.oneOf(names));
    }
    // Without a type, the first key that matches decides: an element with both a picture and a
    // text is a `Scale9SpriteBox`.
    if (element.has("picture")) return ControlType::Scale9SpriteBox;
    if (element.has("text")) return ControlType::LabelTTF;
    if (element.has("effect")) return ControlType::ParticleBox;
    return ControlType::AniBox;
}

void store(Element& element, FormDataType type, double value) {
    const double rounded = std::round(value);
    // Checked after rounding, so 32767.4 still fits. The limit is the same on both sides, which
    // leaves out -32768.
    if (std::abs(rounded) > std::numeric_limits<std::int16_t>::max()) {
        element.where.fail(fmt::format("{} is too large for a layout", value));
    }
    element.block[type] = static_cast<std::int16_t>(rounded);
}

// Boxes are kept by their centre, with y counted upwards; the block holds the left and top edges,
// counted from the top of the screen. On a screen 1000 high, a box of 80 by 40 centred at 100, 900
// is stored at X 60 and Y 80.
void storeBox(Element& element, const Box& box) {
    store(element, FormDataType::X, box.centre.x - box.size.x / 2);
    store(element, FormDataType::Y, kDesignScreen.size.y - box.centre.y - box.size.y / 2);
    store(element, FormDataType::Width, box.size.x);
    store(element, FormDataType::Height, box.size.y);
}

void checkTouchTarget(const Element& element, const Box& box) {
    if (element.type != ControlType::Button && element.type != ControlType::CheckBox) return;
    // The shorter side decides, so a button of 200 by 60 fails.
    if (std::min(box.size.x, box.size.y) >= kSmallestTouchTarget) return;
    element.where.fail(fmt::format("a touch target must be at least {0} by {0}", kSmallestTouchTarget));
}

// Does its work in the constructor, for one document; `take` then moves the form out, so it is
// meant to be called once.
class FormReader {
public:
    FormReader(const Document& document, const Build& build)
        : build_(build), fields_(build), form_{document.name, document.root.where()} {
        // The form's own name goes in first, so no element can take it, and fields may mention it.
        names_.emplace(form_.name, form_.where);
        addChildren(document.root, "", kDesignScreen);
        // Waits for the whole tree, so that a field can mention an element further down.
        for (const Value& name : fields_.mentionedElements()) {
            if (!names_.contains(name.text())) name.fail("this form has no element " + inQuotes(name.text()));
        }
    }

    Form take() { return std::move(form_); }

private:
    void addChildren(const Value& parent, const std::string& father, const Box& box) {
        const std::vector<Value> children = parent["children"].items();
        int z = 0;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Point offset = spreadOffset(parent, i, children.size());
            // A child without a z lies one above the child before it: none, 5, none gives 1, 5, 6.
            // The count starts again under each parent.
            z = children[i]["z"].integer(z + 1);
            addElement(children[i], father, {{box.centre.x + offset.x, box.centre.y + offset.y}, box.size}, z);
        }
    }

    void addElement(const Value& source, const std::string& father, const Box& parent, int z) {
        // The initialisers run from left to right, and the block starts from `emptyBlock`, whose
        // -1 for the animation files `readAnimations` relies on.
        Element element{readName(source), father, source.where(), emptyBlock(), readType(source)};
        element.fields = fields_.read(source, element.type);
        readAnimations(source, element);

        const Box box = readBox(source, parent, naturalSize(source, element.type, parent));
        checkTouchTarget(element, box);
        storeBox(element, box);
        store(element, FormDataType::ZOrder, z);
        // Elements inside another keep the alignment of the empty block.
        if (father.empty()) store(element, FormDataType::Alignment, readAlignment(source));
        element.block[FormDataType::Hidden] = source["hidden"].flag(false);
        store(element, FormDataType::FitMode, source["fit"].integer(0));
        if (element.type == ControlType::Scale9SpriteBox) {
            element.block[FormDataType::Dissolves] = source["dissolves"].flag(false);
        }

        // Copied because the element is moved away in the next line, while its children still need
        // their father's name. A father thus comes before its children in the list.
        const std::string name = element.name;
        form_.elements.push_back(std::move(element));
        addChildren(source, name, box);
    }

    std::string readName(const Value& source) {
        const Value given = source["name"];
        // The number is the position that the element is about to take in the form, so the first
        // is "#0". It shifts when elements are added before it, which makes such a name a poor one
        // to mention.
        const std::string name = given.text("").empty() ? fmt::format("#{}", form_.elements.size()) : given.text();
        const auto [first, isNew] = names_.emplace(name, source.where());
        if (!isNew) given.fail(fmt::format("the name {} is taken, at {}", inQuotes(name), first->second.text()));
        return name;
    }

    void readAnimations(const Value& source, Element& element) const {
        for (const AnimationSlot& slot : animationSlotsOf(element.type)) {
            const Value name = source[slot.key];
            if (!name) continue;
            const AnimationRef animation = build_.names.animation(name);
            store(element, slot.file, animation.file);
            store(element, slot.action, animation.index);
        }
        // True only if the slot was filled above, for the type and from the source.
        if (element.block[FormDataType::ThirdAnimationFile] >= 0) {
            element.block[FormDataType::Kind] = cc::BlockValues::kKindWithThirdAnimation;
        }
        // The scale goes into the block for a main animation alone, as percentages: 1.5 by 1
        // becomes 150 and 100. Otherwise both stay at 100.
        if (element.block[FormDataType::MainAnimationFile] >= 0) {
            const Point scale = source["scale"].point({1, 1});
            store(element, FormDataType::ScaleXPercent, scale.x * 100);
            store(element, FormDataType::ScaleYPercent, scale.y * 100);
        }
    }

    Point naturalSize(const Value& source, ControlType type, const Box& parent) const {
        // A type whose schema has no picture field takes its parent's size, as does a background,
        // even one with a picture.
        const bool fillsParent = type == ControlType::BGSprite || cc::schemaOf(type).find("picture") < 0;
        if (fillsParent || source["size"] || !source["picture"]) return parent.size;
        const Picture& picture = build_.gallery.get(source["picture"]);
        // Only this type grows with its scale here: a picture of 100 by 50 with a scale of 2 by 1
        // measures 200 by 50.
        const Point scale = type == ControlType::Scale9SpriteBox ? source["scale"].point({1, 1}) : Point{1, 1};
        return {picture.width * scale.x, picture.height * scale.y};
    }

    const Build& build_;
    FieldReader fields_;
    Form form_;
    std::map<std::string, Location> names_;
};

}  // namespace

Form readForm(const Document& document, const Build& build) {
    return FormReader(document, build).take();
}

}  // namespace pack::layouts
