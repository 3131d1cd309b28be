#pragma once

#include <functional>
#include <map>
#include <string>

#include "pack/core/Hash.h"
#include "pack/source/Mistake.h"

namespace pack {

/// What a build did to its folder, in files.
struct Report {
    int written = 0;
    int unchanged = 0;
    int removed = 0;
};

/// The files that a build makes. Nothing reaches the disk until all sources have been found sound; then only files
/// that differ from the last build's are made, and those that no source asks for any more are removed.
class Output {
public:
    using Recipe = std::function<std::string()>;

    void add(const std::string& path, std::string bytes, const Location& origin = {});

    /// For a file that is slow to make. `ingredients` must cover all that its bytes depend on. The recipe runs only if
    /// they have changed, and on any thread, so it must not look into a `Value`.
    void addRecipe(const std::string& path, Hash ingredients, Recipe recipe, const Location& origin = {});

    bool has(const std::string& path) const { return files_.contains(path); }
    /// Withdraws a file and returns its bytes.
    std::string take(const std::string& path, const Location& where);

    Report writeTo(const std::string& folder) const;

private:
    struct File {
        std::string fingerprint;
        Recipe recipe;
        Location origin;
    };

    void insert(const std::string& path, Hash fingerprint, Recipe recipe, const Location& origin);

    std::map<std::string, File> files_;
};

}  // namespace pack
