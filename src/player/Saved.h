#pragma once

#include <string>
#include <utility>

/// Saved values by type. What is absent, or is not of the type, leaves the variable as it was; the second is logged.
namespace saved {

void read(const char* key, bool& value);
void read(const char* key, int& value);
void read(const char* key, float& value);
void read(const char* key, std::string& value);

void write(const char* key, bool value);
void write(const char* key, int value);
void write(const char* key, float value);
void write(const char* key, const std::string& value);

}  // namespace saved

/// A member that is saved under a key whenever it is set.
template <class T>
class Saved {
public:
    explicit Saved(const char* key, T initial = {}) : key_(key), value_(std::move(initial)) {}

    void load() { saved::read(key_, value_); }
    const T& get() const { return value_; }
    void set(T value) {
        value_ = std::move(value);
        saved::write(key_, value_);
    }

private:
    const char* key_;
    T value_;
};
