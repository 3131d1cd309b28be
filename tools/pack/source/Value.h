#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pack/source/Mistake.h"

namespace pack {

struct Colour {
    std::uint8_t red = 255, green = 255, blue = 255, alpha = 255;
};

struct Point {
    double x = 0, y = 0;
};

/// A piece of a YAML source: nothing, a scalar, a list or a map. Cheap to copy.
///
/// It knows where it was written, and whatever is wrong with it is a `Mistake` there. Looking up a key that is not
/// there gives an absent value, for which `text()` is a mistake and `text("default")` is the default. A key that no
/// compiler ever looks up is reported as unknown at the end of the build, so compilers need not check for them.
class Value {
public:
    struct Entry;
    template <class T>
    using Choices = std::span<const std::pair<std::string_view, T>>;

    Value();
    static Value nothing(Location where);
    static Value scalar(std::string text, Location where);
    static Value list(std::vector<Value> items, Location where);
    static Value map(std::vector<Entry> entries, Location where);

    const Location& where() const;
    [[noreturn]] void fail(std::string_view whatIsWrong) const { where().fail(whatIsWrong); }

    /// False for an absent key and for `~`.
    explicit operator bool() const;
    bool isScalar() const;
    bool isList() const;
    bool isMap() const;
    bool isNumber() const;

    const std::string& text() const;
    double number() const;
    double numberIn(double least, double most) const;
    int integer() const;
    int integerIn(int least, int most) const;
    /// true or false; also yes, no, on and off.
    bool flag() const;
    /// "#rgb", "#rrggbb" or "#rrggbbaa".
    Colour colour() const;
    /// [x, y], or one number for both.
    Point point() const;
    /// A list of exactly `count` numbers.
    std::vector<double> numbers(std::size_t count) const;

    std::string text(std::string_view otherwise) const { return *this ? text() : std::string(otherwise); }
    double number(double otherwise) const { return *this ? number() : otherwise; }
    int integer(int otherwise) const { return *this ? integer() : otherwise; }
    bool flag(bool otherwise) const { return *this ? flag() : otherwise; }
    Colour colour(Colour otherwise) const { return *this ? colour() : otherwise; }
    Point point(Point otherwise) const { return *this ? point() : otherwise; }

    /// The position of this word among `words`.
    std::size_t oneOf(std::span<const std::string_view> words) const;
    /// What this word stands for: `value.choice<Align>({{"left", Align::Left}, {"right", Align::Right}})`.
    template <class T>
    T choice(Choices<T> choices) const {
        std::vector<std::string_view> words;
        for (const auto& option : choices) words.push_back(option.first);
        return choices[oneOf(words)].second;
    }
    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        return choice<T>(Choices<T>(choices.begin(), choices.size()));
    }

    /// The items of a list. Nothing counts as an empty list, and anything else as a list of one.
    std::vector<Value> items() const;

    /// The value under a key of a map. Nothing counts as an empty map.
    Value operator[](std::string_view key) const;
    /// Whether this is a map with that key. Unlike a look-up, asking does not make the key a known one.
    bool has(std::string_view key) const;
    /// All of a map, in the order written.
    const std::vector<Entry>& entries() const;

    /// The whole value on one line, to take its fingerprint. This looks up no key.
    std::string serialised() const;

    /// Fails at the first key, at any depth, that has not been looked up.
    void rejectUnknownKeys() const;

private:
    struct Node;
    explicit Value(Node node);
    [[noreturn]] void failExpecting(std::string_view what) const;

    std::shared_ptr<const Node> node_;
};

struct Value::Entry {
    Value key;
    Value value;
};

}  // namespace pack
