/*
 * Keeps one table of declared names for each kind and turns names into the numbers that the packed
 * files hold. `declare` fills the tables, and the lookups all go through `of`, so they cannot add
 * a kind by asking for it. A failed lookup is reported at the place in the source that used the
 * name.
 */
#include "pack/core/Names.h"

#include <fmt/core.h>

#include <algorithm>

namespace pack {
namespace {

std::string_view describe(NameKind kind) {
    switch (kind) {
        case NameKind::Action: return "action";
        case NameKind::AdditivePicture: return "additive picture";
        case NameKind::Animation: return "animation";
        case NameKind::AnimationFile: return "animation file";
        case NameKind::Font: return "font";
        case NameKind::Form: return "form";
        case NameKind::ParticleGroup: return "particle group";
        case NameKind::Skeleton: return "skeleton";
        case NameKind::Sound: return "sound";
        case NameKind::Music: return "music";
        case NameKind::Table: return "table";
        case NameKind::TableRow: return "table row";
        case NameKind::Tutorial: return "tutorial";
    }
    return "name";
}

}  // namespace

int Names::declare(NameKind kind, const std::string& name, const Location& where, std::optional<int> number) {
    auto& declarations = kinds_[kind];
    // The count is taken before the name goes in, so the first name of a kind gets 0 and the next
    // 1. A number that is given is stored as it is, without comparing it with those already taken.
    const auto [entry, isNew] =
        declarations.emplace(name, Declaration{number.value_or(static_cast<int>(declarations.size())), where});
    if (!isNew) {
        where.fail(fmt::format("{} \"{}\" is already defined at {}", describe(kind), name, entry->second.where.text()));
    }
    return entry->second.number;
}

bool Names::has(NameKind kind, const std::string& name) const {
    return of(kind).contains(name);
}

int Names::id(NameKind kind, const std::string& name, const Location& where) const {
    if (!has(kind, name)) where.fail(fmt::format("unknown {} \"{}\"", describe(kind), name));
    return of(kind).at(name).number;
}

const std::string& Names::checked(NameKind kind, const Value& name) const {
    // Called for its failure alone; the number is dropped.
    id(kind, name);
    return name.text();
}

AnimationRef Names::animation(const Value& name) const {
    if (!name) return {};
    // The last slash divides the name, so "a/b/walk" belongs to the file "a/b". The animation
    // itself is looked up by the full name, because that is how it was declared.
    const auto slash = name.text().rfind('/');
    if (slash == std::string::npos) name.fail("expected \"file/animation\", found " + inQuotes(name.text()));
    return {id(NameKind::AnimationFile, name.text().substr(0, slash), name.where()), id(NameKind::Animation, name)};
}

std::vector<std::string> Names::all(NameKind kind) const {
    const auto& declarations = of(kind);
    std::vector<std::string> names;
    for (const auto& entry : declarations) names.push_back(entry.first);
    // The map yields the names in alphabetical order, and the stable sort keeps that order among
    // equal numbers.
    std::ranges::stable_sort(names, {}, [&](const std::string& name) { return declarations.at(name).number; });
    return names;
}

const Names::Declarations& Names::of(NameKind kind) const {
    // An empty table that outlives the call, so that a reference can be returned for a kind
    // without declarations.
    static const Declarations kNone;
    const auto found = kinds_.find(kind);
    return found == kinds_.end() ? kNone : found->second;
}

}  // namespace pack
