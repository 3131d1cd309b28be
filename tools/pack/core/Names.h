#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pack/source/Value.h"

namespace pack {

enum class NameKind {
    Action,           ///< Numbered by its position in the action file.
    AdditivePicture,  ///< A picture of a frame clip that is drawn with additive blending.
    Animation,        ///< "file/animation", numbered by its position in that file.
    AnimationFile,    ///< A ".sp" or ".actor" file, without folder and extension; its number is its class id.
    Font,             ///< A bitmap font: "fonts/gamefront.fnt".
    Form,
    ParticleGroup,
    Skeleton,
    Sound,     ///< By path, "sounds/coin_get.mp3", and numbered as in the sound list.
    Music,     ///< By path, "music/music_map.mp3".
    Table,     ///< Numbered by its type id.
    TableRow,  ///< "table/row", numbered by its position in that table.
    Tutorial,
};

/// An animation as the record files name it.
struct AnimationRef {
    int file = -1;
    int index = -1;
};

/// What the compilers offer each other. Each declares its names in the first pass; in the second any of them can
/// turn a name into its number, and a name that nobody declared is a mistake. Pictures are in the `Gallery`.
class Names {
public:
    /// Returns the number: the one given, or else the count of that kind so far. A name can be declared once.
    int declare(NameKind kind, const std::string& name, const Location& where, std::optional<int> number = {});

    bool has(NameKind kind, const std::string& name) const;
    int id(NameKind kind, const std::string& name, const Location& where) const;
    int id(NameKind kind, const Value& name) const { return id(kind, name.text(), name.where()); }
    /// -1 if no name is given.
    int idOrNone(NameKind kind, const Value& name) const { return name ? id(kind, name) : -1; }
    /// The name itself, once it is known to be declared.
    const std::string& checked(NameKind kind, const Value& name) const;
    /// "file/animation"; {-1, -1} if no name is given.
    AnimationRef animation(const Value& name) const;

    /// In the order of their numbers.
    std::vector<std::string> all(NameKind kind) const;

private:
    struct Declaration {
        int number;
        Location where;
    };
    using Declarations = std::map<std::string, Declaration>;

    const Declarations& of(NameKind kind) const;

    std::map<NameKind, Declarations> kinds_;
};

}  // namespace pack
