#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pack/source/Definitions.h"
#include "pack/source/Value.h"

namespace pack {

/// One YAML file, with its templates written out.
struct Document {
    /// The file's name without folder and extension.
    std::string name;
    Value root;
    std::string path;
};

/// The folder of sources. Paths are relative to it, and whatever it lists is in order of path.
///
/// A YAML file whose name starts with "_" only holds definitions, for the files of its folder and those below.
class Sources {
public:
    explicit Sources(std::string root);

    bool has(const std::string& path) const;
    std::string read(const std::string& path) const;
    Location locate(const std::string& path, int line = 1) const;
    /// The files with an extension such as ".svg" in and below a folder, which need not exist.
    std::vector<std::string> list(const std::string& folder, std::string_view extension) const;

    /// A YAML file; nothing if there is no such file. It is parsed once, however often it is asked for.
    Value load(const std::string& path);
    /// The YAML files in and below a folder.
    std::vector<Document> loadFolder(const std::string& folder);

    /// The templates that a loaded file can use, for a compiler with its own way of calling them.
    const Definitions& definitionsFor(const std::string& path) const { return definitions_.at(path); }

    /// The constants that a file at this path inherits.
    const Scope& constantsFor(const std::string& path);

    /// Fails at the first key of any loaded file that no compiler has looked up.
    void rejectUnknownKeys() const;

private:
    const Definitions& definitionsOf(const std::string& folder);

    std::string root_;
    std::vector<std::string> files_;
    std::map<std::string, Definitions> definitions_;
    std::map<std::string, Value> loaded_;
};

}  // namespace pack
