#pragma once

#include <string>
#include <string_view>

#include "support/files/Paths.h"
#include "support/files/TempDir.h"

namespace engine {
class Node;
}

namespace fuzz {

/// A fresh engine for one input, with an empty scene running, no network and its log silenced. It sees the compiled
/// content, and in front of that the files that are put into it.
class Sandbox {
public:
    /// Where the calendar clock starts: noon on 15 March 2025 in UTC.
    static constexpr int kNow = 1742040000;

    /// Opening GL costs as much as hundreds of inputs, so few sandboxes draw. The input decides, so that a finding
    /// can be repeated.
    explicit Sandbox(std::string_view input = {}, const std::string& content = support::buildPath("content"));
    ~Sandbox();

    /// The path is that of content, or of a file in the home.
    void put(const std::string& path, std::string_view bytes) const;

    engine::Node& scene() const;
    /// Adds a node to the scene. False for null.
    bool show(engine::Node* node) const;
    /// The last of the ticks is drawn, if this sandbox draws.
    void tick(int count = 1) const;

private:
    support::TempDir folder_;
    bool draws_;
};

}  // namespace fuzz
