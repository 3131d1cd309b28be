/*
 * Keeps variables in scopes chained to an outer one, and uses them to fill in text, test
 * conditions and run loops. `substitute` hands what follows each dollar sign to the expression
 * parser, which comes back to `find` for its variables. The innermost variable of a name wins.
 * Scopes hold plain pointers outwards, so an outer scope must outlive those inside it.
 */
#include "pack/source/Scope.h"

#include <cstdlib>

#include "pack/source/Expression.h"
#include "pack/source/Text.h"
#include "pack/source/Yaml.h"

namespace pack {
namespace {

constexpr int kLargestLoopBound = 100'000;

std::vector<Value> countBetween(const Value& from, const Value& to) {
    const int first = from.integerIn(-kLargestLoopBound, kLargestLoopBound);
    const int last = to.integerIn(-kLargestLoopBound, kLargestLoopBound);
    std::vector<Value> numbers;
    // Both ends are included; if `first` is above `last`, the result is empty.
    for (int n = first; n <= last; ++n) numbers.push_back(Value::scalar(std::to_string(n), from.where()));
    return numbers;
}

}  // namespace

void Scope::set(std::string name, Value value) {
    variables_.insert_or_assign(std::move(name), std::move(value));
}

const Value* Scope::find(std::string_view name) const {
    if (const auto found = variables_.find(name); found != variables_.end()) return &found->second;
    return outer_ ? outer_->find(name) : nullptr;
}

Value Scope::substitute(std::string_view text, const Location& where) const {
    std::string result;
    auto rest = text;
    for (auto dollar = rest.find('$'); dollar != rest.npos; dollar = rest.find('$')) {
        const bool atStart = dollar == 0 && rest.size() == text.size();
        result += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        if (const auto value = takeReference(rest, *this, where)) {
            // A reference that makes up the whole text keeps its value, so "$stars" can give a
            // list or map. In "star$n" the value is joined in as text.
            if (atStart && rest.empty()) return *value;
            result += value->text();
        } else {
            result += '$';
            // "$$n" gives a literal "$n"; a single dollar sign before anything else stays as it
            // is.
            if (rest.starts_with('$')) rest.remove_prefix(1);
        }
    }
    return Value::scalar(result.append(rest), where);
}

bool Scope::holds(std::string_view condition, const Location& where) const {
    return isTrue(evaluate(condition, *this, where));
}

std::vector<Value> Scope::range(std::string_view text, const Location& where) const {
    const auto written = substitute(trimmed(text), where);
    if (!written.isScalar()) return written.items();

    std::vector<Value> values;
    // Words and spans can be mixed: "1..3 7" gives 1, 2, 3 and 7.
    for (const auto& word : words(written.text())) {
        const auto dots = word.find("..");
        if (dots == word.npos) {
            values.push_back(Value::scalar(word, where));
            continue;
        }
        const auto numbers =
            countBetween(Value::scalar(word.substr(0, dots), where), Value::scalar(word.substr(dots + 2), where));
        values.insert(values.end(), numbers.begin(), numbers.end());
    }
    return values;
}

void Scope::forEach(std::string_view loop, const Location& where, const std::function<void(const Scope&)>& body) const {
    constexpr std::string_view kIn = " in ";
    const auto in = loop.find(kIn);
    const auto names = words(loop.substr(0, in));
    const bool counted = names.size() == 3 && names[1] == "at";
    if (in == loop.npos || (names.size() != 1 && !counted)) {
        where.fail("expected a loop such as \"n in 1..6\", found " + inQuotes(loop));
    }

    int position = 0;
    for (const auto& value : range(loop.substr(in + kIn.size()), where)) {
        // Lives for one round only, so the body must not keep a reference to it.
        Scope round(this);
        round.set(names.front(), value);
        // "star at i in $stars" also counts the rounds in i, from 0.
        if (counted) round.set(names.back(), Value::scalar(std::to_string(position++), where));
        body(round);
    }
}

Value parseParameters(std::string_view list, const Location& where) {
    std::string yaml = "{";
    // "n, size=64" becomes "{n, size: 64}", a map in which n has no default.
    for (const char letter : list) yaml += letter == '=' ? std::string(": ") : std::string(1, letter);
    return parseYaml(yaml + "}", where);
}

}  // namespace pack
