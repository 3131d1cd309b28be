#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "pack/art/SvgElement.h"
#include "pack/source/Sources.h"
#include "pack/source/XmlFile.h"

namespace pack {

/// Writes out what our SVG sources add to the standard: `$variables`, the attributes `each` and `if`, and the
/// elements `<let>`, `<template>` and `<draw>`. A template can be drawn from any file.
class SvgExpander {
public:
    /// Parses all of art/.
    explicit SvgExpander(Sources& sources);

    /// The root element of every file.
    std::vector<SvgElement> expandFiles() const;

private:
    struct File {
        File(Sources& sources, const std::string& path);

        XmlFile xml;
        /// The folder's constants, and those of the `<let>`s directly under the root.
        Scope constants;
    };
    struct Template {
        const File* file;
        pugi::xml_node body;
        Value parameters;
    };
    /// Where in the sources the expansion stands.
    struct Context {
        const File* file;
        std::string usedAt;
        int depth = 0;

        Location locate(pugi::xml_node node) const;
    };

    void addChildren(SvgElement& parent, pugi::xml_node written, const Scope& outer, const Context& context) const;
    void addElement(SvgElement& parent, pugi::xml_node written, const Scope& scope, const Context& context) const;
    SvgElement draw(pugi::xml_node written, const Scope& scope, const Context& context) const;
    const Template& findTemplate(const Value& name, const File& user) const;

    std::list<File> files_;
    std::multimap<std::string, Template> templates_;
};

}  // namespace pack
