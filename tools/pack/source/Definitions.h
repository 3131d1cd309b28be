#pragma once

#include <map>
#include <string>

#include "pack/source/Scope.h"
#include "pack/source/Value.h"

namespace pack {

/// The constants and templates that a YAML file can use: its own, then those of its folder and the folders above.
///
///     define: {gap: 90}
///     templates:
///       star(n, size=64): {name: star$n, at: [$(n * gap), 0], size: $size}
///     children:
///       - each n in 1..3: {use: star, n: $n, hidden: true}
///
/// Compilers never see any of this: they get the file with everything written out. See docs/content.md.
class Definitions {
public:
    struct Template {
        Value parameters;
        Value body;
    };

    /// `outer` must outlive these definitions.
    explicit Definitions(const Definitions* outer = nullptr);

    /// Takes in a file's `define` and `templates`, and returns the rest of it written out.
    Value expandFile(const Value& file);
    /// Writes out a value as if it stood in the file.
    Value expand(const Value& written) const;

    const Scope& constants() const { return constants_; }
    const Template* findTemplate(const std::string& name) const;

private:
    void addTemplate(const Value& signature, const Value& body);

    const Definitions* outer_;
    Scope constants_;
    std::map<std::string, Template> templates_;
};

}  // namespace pack
