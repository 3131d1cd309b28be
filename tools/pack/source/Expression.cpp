/*
 * Evaluates expressions straight from their text, with no syntax tree in between. `Parser`
 * descends from `expression` through `operand` to `atom`, shortening one shared view of the text
 * as it goes, and looks operators and functions up in two tables. Since reading and evaluating are
 * one step, both sides of `and` and `or` and both branches of `if` are evaluated, so an unknown
 * variable fails even where its value would not matter. Operators and the functions in the table
 * give text, which becomes a scalar again.
 */
#include "pack/source/Expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "pack/core/Hash.h"
#include "pack/source/Scope.h"
#include "pack/source/Text.h"

namespace pack {
namespace {

using Arguments = std::vector<Value>;

std::string truth(bool value) {
    return value ? "true" : "false";
}

double radians(const Value& degrees) {
    return degrees.number() * std::numbers::pi / 180;
}

// Numbers compare by value, so 1.0 equals 1; if either side is not a number, the texts must match.
bool same(const Value& a, const Value& b) {
    return a.isNumber() && b.isNumber() ? a.number() == b.number() : a.text("") == b.text("");
}

// The share runs from 0, all `from`, to 1, all `to`. Black to white at 0.5 gives 127.5 per
// channel, rounded to 128: "#808080".
std::string blend(Colour from, Colour to, const Value& share) {
    const double t = share.numberIn(0, 1);
    const auto channel = [t](double a, double b) { return std::lround(std::lerp(a, b, t)); };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(from.red, to.red), channel(from.green, to.green),
                       channel(from.blue, to.blue));
}

/// From 0 up to 1, and always the same for the same seed.
double scatter(const Value& seed) {
    // Results are multiples of 0.0001, the largest 0.9999.
    constexpr std::uint64_t kSteps = 10'000;
    return static_cast<double>(Hash().add(seed.text()).value() % kSteps) / kSteps;
}

// A row of either table. `apply` does not check how many arguments it gets: the parser passes two
// to an operator and exactly `rank` to a function.
struct Operation {
    std::string_view name;
    /// For an operator, how tightly it binds; for a function, how many arguments it takes.
    std::size_t rank;
    std::string (*apply)(const Arguments&);
};

// Where one operator begins like another, the longer comes first.
constexpr Operation kOperators[] = {
    {"or ", 1, [](const Arguments& a) { return truth(isTrue(a[0]) || isTrue(a[1])); }},
    {"and ", 2, [](const Arguments& a) { return truth(isTrue(a[0]) && isTrue(a[1])); }},
    {"==", 3, [](const Arguments& a) { return truth(same(a[0], a[1])); }},
    {"!=", 3, [](const Arguments& a) { return truth(!same(a[0], a[1])); }},
    {"<=", 3, [](const Arguments& a) { return truth(a[0].number() <= a[1].number()); }},
    {">=", 3, [](const Arguments& a) { return truth(a[0].number() >= a[1].number()); }},
    {"<", 3, [](const Arguments& a) { return truth(a[0].number() < a[1].number()); }},
    {">", 3, [](const Arguments& a) { return truth(a[0].number() > a[1].number()); }},
    {"+", 4, [](const Arguments& a) { return formatNumber(a[0].number() + a[1].number()); }},
    {"-", 4, [](const Arguments& a) { return formatNumber(a[0].number() - a[1].number()); }},
    {"*", 5, [](const Arguments& a) { return formatNumber(a[0].number() * a[1].number()); }},
    {"/", 5, [](const Arguments& a) { return formatNumber(a[0].number() / a[1].number()); }},
    {"%", 5, [](const Arguments& a) { return formatNumber(std::fmod(a[0].number(), a[1].number())); }},
};
// Must stay equal to the rank of the comparisons above, as `not` relies on it.
constexpr std::size_t kComparisonRank = 3;

// Found by name and number of arguments together. `if` is handled in `Parser::call`, because it
// can return a list or map whole, while these return text. Angles are in degrees.
constexpr Operation kFunctions[] = {
    {"abs", 1, [](const Arguments& a) { return formatNumber(std::abs(a[0].number())); }},
    {"floor", 1, [](const Arguments& a) { return formatNumber(std::floor(a[0].number())); }},
    {"round", 1, [](const Arguments& a) { return formatNumber(std::round(a[0].number())); }},
    {"sqrt", 1, [](const Arguments& a) { return formatNumber(std::sqrt(a[0].number())); }},
    {"sin", 1, [](const Arguments& a) { return formatNumber(std::sin(radians(a[0]))); }},
    {"cos", 1, [](const Arguments& a) { return formatNumber(std::cos(radians(a[0]))); }},
    {"min", 2, [](const Arguments& a) { return formatNumber(std::min(a[0].number(), a[1].number())); }},
    {"max", 2, [](const Arguments& a) { return formatNumber(std::max(a[0].number(), a[1].number())); }},
    {"random", 1, [](const Arguments& a) { return formatNumber(scatter(a[0])); }},
    {"count", 1, [](const Arguments& a) { return std::to_string(a[0].items().size()); }},
    {"mix", 3, [](const Arguments& a) { return blend(a[0].colour(), a[1].colour(), a[2]); }},
    {"lighter", 2,
     [](const Arguments& a) {
         return blend(a[0].colour(), {255, 255, 255}, a[1]);
     }},
    {"darker", 2,
     [](const Arguments& a) {
         return blend(a[0].colour(), {0, 0, 0}, a[1]);
     }},
};

// The cast matters: a negative char would be undefined behaviour in the standard function.
bool isDigit(char letter) {
    return std::isdigit(static_cast<unsigned char>(letter));
}

bool isNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

std::string_view leading(std::string_view text, bool (*belongs)(char)) {
    return {text.begin(), std::find_if_not(text.begin(), text.end(), belongs)};
}

/// Evaluates while it reads, eating its text from the front.
class Parser {
public:
    // `text` is held by reference, so the caller's view shrinks with it and ends up just behind
    // what was read. `whole_` keeps the full text for messages.
    Parser(std::string_view& text, const Scope& scope, const Location& where)
        : text_(text), whole_(text), scope_(scope), where_(where) {}

    Value wholeText() {
        auto value = expression();
        if (!trimmed(text_).empty()) failExpecting("an operator");
        return value;
    }

    /// "(n + 1)", or "(n:02)" for leading zeros.
    Value bracketed() {
        expect("(");
        auto value = expression();
        // With n = 7, "(n:02)" reads the width 2 and gives "07".
        if (accept(":")) value = scalar(fmt::format("{:0{}}", value.integer(), number().integerIn(1, 9)));
        expect(")");
        return value;
    }

    /// "hue.dark". A dot is left alone unless a map comes before it, so that "$n.png" means what it seems to.
    Value dottedName() {
        auto value = variable(take(isNameLetter));
        // Looks at the text directly because `accept` would skip spaces, which here belong to the
        // surrounding text.
        while (value.isMap() && text_.starts_with('.')) {
            text_.remove_prefix(1);
            value = element(value, scalar(take(isNameLetter)));
        }
        return value;
    }

private:
    // Takes only operators of at least `leastRank`. The right side is read one rank higher, so
    // equal ranks group from the left: 10 - 4 - 3 is 6 - 3. In 2 + 3 * 4 the right side of the
    // plus still takes the `*`, giving 2 + 12.
    Value expression(std::size_t leastRank = 0) {
        auto left = operand();
        while (const auto* operation = acceptOperator(leastRank)) {
            left = apply(*operation, {left, expression(operation->rank + 1)});
        }
        return left;
    }

    const Operation* acceptOperator(std::size_t leastRank) {
        for (const auto& operation : kOperators) {
            // The rank is tested first because `accept` removes the operator; one that binds too
            // loosely must stay for an outer call.
            if (operation.rank >= leastRank && accept(operation.name)) return &operation;
        }
        return nullptr;
    }

    Value operand() {
        // Takes in a comparison but stops before `and` and `or`: "not a == b" negates the
        // comparison, "not a and b" only a.
        if (accept("not ")) return scalar(truth(!isTrue(expression(kComparisonRank))));
        if (accept("-")) return scalar(formatNumber(-operand().number()));
        auto value = atom();
        while (true) {
            if (accept(".")) {
                value = element(value, scalar(take(isNameLetter)));
            } else if (accept("[")) {
                value = element(value, expression());
                expect("]");
            } else {
                return value;
            }
        }
    }

    Value atom() {
        // Inside an expression the dollar sign is optional. This call also skips leading spaces,
        // which the checks below do not do themselves.
        accept("$");
        if (text_.starts_with('(')) return bracketed();
        if (accept("'")) {
            auto value = scalar(take([](char letter) { return letter != '\''; }));
            expect("'");
            return value;
        }
        // Comes before names, because digits are name letters too.
        if (text_.starts_with('.') || !leading(text_, isDigit).empty()) return number();

        const auto name = take(isNameLetter);
        if (name.empty()) failExpecting("a value");
        if (name == "true" || name == "false") return scalar(name);
        return accept("(") ? call(name) : variable(name);
    }

    Value number() {
        return scalar(take([](char letter) { return isDigit(letter) || letter == '.'; }));
    }

    Value call(std::string_view name) {
        // At least one argument is needed: empty brackets fail here for lack of a value.
        Arguments arguments{expression()};
        while (accept(",")) arguments.push_back(expression());
        expect(")");
        if (name == "if" && arguments.size() == 3) return isTrue(arguments[0]) ? arguments[1] : arguments[2];
        for (const auto& function : kFunctions) {
            if (function.name == name && function.rank == arguments.size()) return apply(function, arguments);
        }
        where_.fail(fmt::format("there is no function {} of {} arguments", inQuotes(name), arguments.size()));
    }

    Value apply(const Operation& operation, const Arguments& arguments) const {
        const auto result = operation.apply(arguments);
        // Stops results such as a division by zero; testing the ending covers "-inf" too.
        if (result.ends_with("inf") || result.ends_with("nan")) where_.fail(inQuotes(whole_) + " is not a number");
        return scalar(result);
    }

    Value variable(std::string_view name) const {
        const auto* value = scope_.find(name);
        if (!value) where_.fail("unknown variable " + inQuotes(name));
        return *value;
    }

    Value element(const Value& container, const Value& key) const {
        if (container.has(key.text())) return container[key.text()];
        if (!container.isList())
            where_.fail(fmt::format("no {} to look up in {}", inQuotes(key.text()), inQuotes(whole_)));
        const auto items = container.items();
        // Counts from 0, so a list of three takes 0 to 2. The key is rebuilt with this
        // expression's place, so that a bad index is reported here and not where its value was
        // written.
        return items[static_cast<std::size_t>(scalar(key.text()).integerIn(0, static_cast<int>(items.size()) - 1))];
    }

    std::string_view take(bool (*belongs)(char)) {
        const auto taken = leading(text_, belongs);
        text_.remove_prefix(taken.size());
        return taken;
    }

    bool accept(std::string_view token) {
        // Spaces go even if the token does not follow, so a failed attempt can be followed by
        // another.
        take([](char letter) { return letter == ' '; });
        if (!text_.starts_with(token)) return false;
        text_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) failExpecting(inQuotes(token));
    }

    [[noreturn]] void failExpecting(std::string_view what) const {
        where_.fail(
            fmt::format("expected {} after {}", what, inQuotes(whole_.substr(0, whole_.size() - text_.size()))));
    }

    Value scalar(std::string_view text) const { return Value::scalar(std::string(text), where_); }

    std::string_view& text_;
    const std::string_view whole_;
    const Scope& scope_;
    const Location& where_;
};

}  // namespace

Value evaluate(std::string_view expression, const Scope& scope, const Location& where) {
    return Parser(expression, scope, where).wholeText();
}

std::optional<Value> takeReference(std::string_view& text, const Scope& scope, const Location& where) {
    if (text.starts_with('(')) return Parser(text, scope, where).bracketed();
    // A name cannot start with a digit, so "$5" is no reference.
    if (text.empty() || isDigit(text.front()) || !isNameLetter(text.front())) return std::nullopt;
    return Parser(text, scope, where).dottedName();
}

// Lists and maps are true if they have items, numbers if they are not 0. Other text is true unless
// empty or one of these three words, in lower case.
bool isTrue(const Value& value) {
    if (!value.isScalar()) return !value.items().empty();
    if (value.isNumber()) return value.number() != 0;
    const auto& text = value.text();
    return !text.empty() && text != "false" && text != "no" && text != "off";
}

}  // namespace pack
