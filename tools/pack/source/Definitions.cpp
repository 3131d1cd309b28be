/*
 * Turns a value with loops, conditions, variables and template uses into plain data. `expandFile`
 * takes in the templates first, then the constants, then expands the rest, which can use both.
 * `Expander` walks the value recursively, passing down a scope that gains a layer in every loop
 * round and starts afresh in a template's body. Names not found in these definitions are looked up
 * in the outer ones.
 */
#include "pack/source/Definitions.h"

#include <algorithm>
#include <optional>
#include <set>

#include "pack/source/Text.h"

namespace pack {
namespace {

using Entries = std::vector<Value::Entry>;

// The space at the end of this and the next prefix keeps plain keys such as "each" or "iffy" from
// being read as directives.
constexpr std::string_view kEach = "each ";
constexpr std::string_view kIf = "if ";
constexpr std::string_view kUse = "use";
// Counts uses nested in each other's bodies: 32 levels pass and the 33rd fails.
constexpr int kMaxTemplateDepth = 32;

bool isDirective(const Value& key) {
    return key.text().starts_with(kEach) || key.text().starts_with(kIf);
}

Entries::iterator findEntry(Entries& entries, std::string_view key) {
    return std::ranges::find_if(entries, [key](const Value::Entry& entry) { return entry.key.text() == key; });
}

template <class T>
void append(std::vector<T>& target, const std::vector<T>& more) {
    target.insert(target.end(), more.begin(), more.end());
}

/// Lays `changes` over `base`. Maps merge at every depth, `key+` adds to a list, and anything else is replaced.
Value overlay(const Value& base, const Value& changes) {
    if (!base.isMap() || !changes.isMap()) return changes;
    auto entries = base.entries();
    for (const auto& [key, value] : changes.entries()) {
        const bool adds = key.text().ends_with('+');
        // "tags+" is looked up as "tags"; if the base has no such key, it is added under that
        // name, without the plus.
        const auto name = key.text().substr(0, key.text().size() - (adds ? 1 : 0));
        const auto old = findEntry(entries, name);
        if (old == entries.end()) {
            entries.push_back({Value::scalar(name, key.where()), value});
        } else if (adds) {
            auto items = old->value.items();
            append(items, value.items());
            old->value = Value::list(std::move(items), value.where());
        } else {
            old->value = overlay(old->value, value);
        }
    }
    return Value::map(std::move(entries), changes.where());
}

/// Writes out the variables, loops, conditions and template uses of a value.
class Expander {
public:
    explicit Expander(const Definitions& definitions) : definitions_(definitions) {}

    Value expand(const Value& written, const Scope& scope) const {
        if (written.isScalar()) return scope.substitute(written.text(), locate(written));
        if (written.isMap()) return expandMap(written, scope);
        if (!written) return written;
        std::vector<Value> items;
        for (const auto& item : written.items()) addItem(items, item, scope);
        return Value::list(std::move(items), locate(written));
    }

private:
    Location locate(const Value& written) const {
        auto where = written.where();
        where.usedAt = usedAt_;
        return where;
    }

    void runDirective(const Value& key, const Scope& scope, const std::function<void(const Scope&)>& body) const {
        const std::string_view text = key.text();
        if (text.starts_with(kEach)) {
            scope.forEach(text.substr(kEach.size()), locate(key), body);
        } else if (scope.holds(text.substr(kIf.size()), locate(key))) {
            body(scope);
        }
    }

    /// A loop, a condition or a template that is a list puts any number of items in the place of this one.
    void addItem(std::vector<Value>& items, const Value& written, const Scope& scope) const {
        // Only a map whose single key is a directive spreads into the list. Beside other keys, a
        // directive adds keys to that map instead.
        if (written.isMap() && written.entries().size() == 1 && isDirective(written.entries().front().key)) {
            const auto& directive = written.entries().front();
            runDirective(directive.key, scope, [&](const Scope& inner) {
                for (const auto& item : directive.value.items()) addItem(items, item, inner);
            });
        } else if (written.has(kUse)) {
            append(items, expand(written, scope).items());
        } else {
            items.push_back(expand(written, scope));
        }
    }

    void addEntries(Entries& entries, const Value& written, const Scope& scope) const {
        for (const auto& entry : written.entries()) {
            if (isDirective(entry.key)) {
                // Every round adds to the same map, so a loop needs its variable in the keys:
                // `each n in 1..2` with "star$n" gives star1 and star2, while a plain "star" fails
                // as given twice.
                runDirective(entry.key, scope,
                             [&](const Scope& inner) { mergeEntries(entries, expand(entry.value, inner).entries()); });
            } else {
                const auto key = Value::scalar(expand(entry.key, scope).text(), locate(entry.key));
                mergeEntries(entries, {{key, expand(entry.value, scope)}});
            }
        }
    }

    static void mergeEntries(Entries& entries, const Entries& more) {
        for (const auto& entry : more) {
            const auto& name = entry.key.text();
            if (findEntry(entries, name) != entries.end()) entry.key.fail(inQuotes(name) + " is given twice");
            entries.push_back(entry);
        }
    }

    Value expandMap(const Value& written, const Scope& scope) const {
        Entries entries;
        addEntries(entries, written, scope);
        // By now the arguments are expanded, in the caller's scope and at the caller's depth.
        const auto given = Value::map(std::move(entries), locate(written));
        return given.has(kUse) ? applyTemplates(given) : given;
    }

    /// The keys beside `use` are the templates' arguments; those left over are laid over the result.
    Value applyTemplates(const Value& use) const {
        // Empty until the first template is laid over it. Each later template goes over those
        // before it, so the last one named wins.
        Value result;
        std::set<std::string> taken{std::string(kUse)};
        for (const auto& name : use[kUse].items()) {
            const auto* found = definitions_.findTemplate(name.text());
            if (!found) name.fail("unknown template " + inQuotes(name.text()));
            result = overlay(result, instantiate(*found, use));
            for (const auto& parameter : found->parameters.entries()) taken.insert(parameter.key.text());
        }

        auto changes = use.entries();
        // Parameters of all the templates are removed together, so several templates can share one
        // argument. "size+" does not match a parameter "size" and stays as a change to the result.
        std::erase_if(changes, [&](const Value::Entry& entry) { return taken.contains(entry.key.text()); });
        if (result.isMap()) return overlay(result, Value::map(std::move(changes), use.where()));
        if (!changes.empty()) changes.front().key.fail("unknown key " + inQuotes(changes.front().key.text()));
        return result;
    }

    Value instantiate(const Definitions::Template& used, const Value& use) const {
        // Working on a copy leaves depth and trail as they were for the caller, so uses side by
        // side do not add up.
        Expander inner = *this;
        if (++inner.depth_ > kMaxTemplateDepth) use.fail("this template uses itself without end");
        // Only the outermost use is recorded, as the place from which all the nested ones were
        // reached.
        if (inner.usedAt_.empty()) inner.usedAt_ = use.where().text();

        // The body sees its parameters and the constants of the definitions being expanded, even
        // if the template was found further out. The caller's loop variables are out of reach
        // unless passed as arguments.
        Scope arguments(&definitions_.constants());
        for (const auto& [name, fallback] : used.parameters.entries()) {
            const bool given = use.has(name.text());
            if (!given && !fallback) use.fail(inQuotes(name.text()) + " is missing");
            // Parameters are set from left to right, so a default can use those before it: in (n,
            // size=$n), size follows n.
            arguments.set(name.text(), given ? use[name.text()] : inner.expand(fallback, arguments));
        }
        return inner.expand(used.body, arguments);
    }

    const Definitions& definitions_;
    std::string usedAt_;
    int depth_ = 0;
};

}  // namespace

Definitions::Definitions(const Definitions* outer) : outer_(outer), constants_(outer ? &outer->constants_ : nullptr) {}

Value Definitions::expandFile(const Value& file) {
    const Expander expander(*this);
    if (!file.isMap()) return expander.expand(file, constants_);

    for (const auto& [signature, body] : file["templates"].entries()) addTemplate(signature, body);
    for (const auto& [name, value] : file["define"].entries()) {
        // Set one at a time: a constant can use those above it, and a name not yet set here still
        // finds the outer one.
        constants_.set(name.text(), expander.expand(value, constants_));
    }
    auto rest = file.entries();
    std::erase_if(rest,
                  [](const auto& entry) { return entry.key.text() == "templates" || entry.key.text() == "define"; });
    return expander.expand(Value::map(std::move(rest), file.where()), constants_);
}

Value Definitions::expand(const Value& written) const {
    return Expander(*this).expand(written, constants_);
}

const Definitions::Template* Definitions::findTemplate(const std::string& name) const {
    // The nearest definition wins. Adding more templates does not invalidate the pointer, since
    // map nodes stay in place.
    if (const auto found = templates_.find(name); found != templates_.end()) return &found->second;
    return outer_ ? outer_->findTemplate(name) : nullptr;
}

void Definitions::addTemplate(const Value& signature, const Value& body) {
    const std::string_view text = signature.text();
    const auto bracket = text.find('(');
    Template added{.body = body};
    if (bracket != text.npos) {
        if (!text.ends_with(')')) signature.fail("the parameters lack their closing bracket");
        // For "star(n, size=64)" the bracket is at 4 and the size is 16, so this takes 10 letters
        // from position 5: "n, size=64".
        added.parameters = parseParameters(text.substr(bracket + 1, text.size() - bracket - 2), signature.where());
    }
    const std::string name(trimmed(text.substr(0, bracket)));
    // Only a second template in the same definitions fails; one of that name further out is
    // hidden.
    if (!templates_.emplace(name, added).second) signature.fail("there is already a template " + inQuotes(name));
}

}  // namespace pack
