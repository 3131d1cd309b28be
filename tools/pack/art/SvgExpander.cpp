/*
 * Expands the SVG sources into plain element trees. The constructor parses every file and indexes
 * all templates before anything is expanded, so a template can be drawn before or outside the file
 * that defines it. Expansion then recurses: `addChildren` handles scopes, loops and text,
 * `addElement` tests conditions, and `draw` enters a template's body through `addChildren` again.
 * The context passed along tells which file the nodes belong to, where the outermost `<draw>`
 * stands and how deep templates are nested.
 */
#include "pack/art/SvgExpander.h"

#include <algorithm>

#include <string_view>

#include "pack/source/Text.h"

namespace pack {
namespace {

constexpr int kMaxTemplateDepth = 32;

/// The game's labels draw a capital O for the font's dotted zero (see TrueTypeFont.cpp), and so do its pictures.
std::string withPlainZeros(std::string characters, const SvgElement& parent) {
    if (parent.tag == "text" || parent.tag == "tspan") std::replace(characters.begin(), characters.end(), '0', 'O');
    return characters;
}

/// White space counts only within a text, where it parts two words.
bool isOnlyLayout(pugi::xml_node characters) {
    const std::string_view parent = characters.parent().name();
    return trimmed(characters.value()).empty() && parent != "text" && parent != "tspan";
}

// Variables are set in the order of the attributes, so a later one can use an earlier one of the
// same `<let>`.
void bind(Scope& scope, pugi::xml_node let, const Location& where) {
    for (const auto attribute : let.attributes())
        scope.set(attribute.name(), scope.substitute(attribute.value(), where));
}

/// An element without its children. Attributes that `parameters` names are left out.
SvgElement openElement(pugi::xml_node written, const Scope& scope, const Location& where,
                       const Value& parameters = {}) {
    SvgElement element{.tag = written.name(), .where = where};
    for (const auto attribute : written.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "each" || name == "if" || parameters.has(name)) continue;
        element.attributes.emplace(name, scope.substitute(attribute.value(), where).text());
    }
    return element;
}

}  // namespace

SvgExpander::File::File(Sources& sources, const std::string& path)
    : xml(sources, path), constants(&sources.constantsFor(path)) {
    // Bound here as well as during expansion, because a template drawn from another file sees only
    // these constants and its arguments.
    for (const auto let : xml.root().children("let")) bind(constants, let, xml.locate(let));
}

Location SvgExpander::Context::locate(pugi::xml_node node) const {
    auto where = file->xml.locate(node);
    where.usedAt = usedAt;
    return where;
}

SvgExpander::SvgExpander(Sources& sources) {
    for (const auto& path : sources.list("art", ".svg")) {
        // Templates keep pointers to their file, which stay valid because a list does not move its
        // elements when it grows.
        const auto& file = files_.emplace_back(sources, path);
        for (const auto& found : file.xml.root().select_nodes("//template")) {
            const auto body = found.node();
            const auto parameters = parseParameters(body.attribute("params").value(), file.xml.locate(body));
            templates_.emplace(file.xml.attribute(body, "id").text(), Template{&file, body, parameters});
        }
    }
}

std::vector<SvgElement> SvgExpander::expandFiles() const {
    std::vector<SvgElement> roots;
    for (const auto& file : files_) {
        const auto written = file.xml.root();
        auto& root = roots.emplace_back(openElement(written, file.constants, file.xml.locate(written)));
        addChildren(root, written, file.constants, {.file = &file});
    }
    return roots;
}

// Each list of children gets a scope of its own: a `<let>` is seen by the siblings after it and by
// all within them, but not outside the parent.
void SvgExpander::addChildren(SvgElement& parent, pugi::xml_node written, const Scope& outer,
                              const Context& context) const {
    Scope scope(&outer);
    for (const auto child : written.children()) {
        const std::string_view tag = child.name();
        const auto where = context.locate(child);
        // Templates produce nothing where they are written; the constructor has found them
        // already, at whatever depth.
        if (tag == "template" || (tag.empty() && isOnlyLayout(child))) continue;
        if (tag.empty()) {
            parent.children.push_back({.text = withPlainZeros(scope.substitute(child.value(), where).text(), parent)});
        } else if (tag == "let") {
            bind(scope, child, where);
        } else if (const auto loop = child.attribute("each")) {
            scope.forEach(loop.value(), where, [&](const Scope& round) { addElement(parent, child, round, context); });
        } else {
            addElement(parent, child, scope, context);
        }
    }
}

void SvgExpander::addElement(SvgElement& parent, pugi::xml_node written, const Scope& scope,
                             const Context& context) const {
    const auto where = context.locate(written);
    // Tested once for each round of a loop, with the loop's variables in scope, so `if` can leave
    // out single rounds.
    if (const auto condition = written.attribute("if"); condition && !scope.holds(condition.value(), where)) return;

    auto element =
        std::string_view(written.name()) == "draw" ? draw(written, scope, context) : openElement(written, scope, where);
    // Children written inside a `<draw>` follow the template's content in the group. They are
    // expanded with the caller's variables, not the template's.
    addChildren(element, written, scope, context);
    parent.children.push_back(std::move(element));
}

/// A `<draw>` becomes a group, which keeps those of its attributes that are not arguments.
SvgElement SvgExpander::draw(pugi::xml_node written, const Scope& scope, const Context& context) const {
    const auto where = context.locate(written);
    // The outermost `<draw>` has depth 0, so 32 can be nested and the one after them fails. This
    // ends a recursion that no `if` stops.
    if (context.depth >= kMaxTemplateDepth) where.fail("this template draws itself without end");
    const auto& drawn = findTemplate(scope.substitute(written.attribute("template").value(), where), *context.file);

    // The body sees its own file's constants and its arguments, but none of the caller's
    // variables. What the caller wants to hand over must be a parameter.
    Scope arguments(&drawn.file->constants);
    for (const auto& [name, fallback] : drawn.parameters.entries()) {
        if (const auto given = written.attribute(name.text().c_str())) {
            // A given argument is evaluated in the caller's scope.
            arguments.set(name.text(), scope.substitute(given.value(), where));
        } else {
            if (!fallback) where.fail(inQuotes(name.text()) + " is missing");
            // A scalar default is evaluated among the arguments set so far, so it can build on
            // them or on the constants of the template's file. Any other default is passed as it
            // is.
            arguments.set(name.text(), fallback.isScalar() ? arguments.substitute(fallback.text(), where) : fallback);
        }
    }

    auto group = openElement(written, scope, where, drawn.parameters);
    group.tag = "g";
    group.attributes.erase("template");
    // Only the outermost use is kept: if a picture draws A and A draws B, a mistake within B is
    // reported as used at the picture's `<draw>`.
    addChildren(group, drawn.body, arguments,
                {drawn.file, context.usedAt.empty() ? where.text() : context.usedAt, context.depth + 1});
    return group;
}

/// A file's own template comes first; one from elsewhere must be the only one of its name.
const SvgExpander::Template& SvgExpander::findTemplate(const Value& name, const File& user) const {
    const auto [first, last] = templates_.equal_range(name.text());
    for (auto candidate = first; candidate != last; ++candidate) {
        if (candidate->second.file == &user) return candidate->second;
    }
    if (first == last) name.fail("unknown template " + inQuotes(name.text()));
    if (std::next(first) != last) name.fail("several files have a template " + inQuotes(name.text()));
    return first->second;
}

}  // namespace pack
