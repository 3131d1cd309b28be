/*
 * Sets a text in a bitmap font, both from the input: the first part becomes a font file in the
 * sandbox, the second the text of a label that is shown, wrapped and ticked.
 */
#include "engine/text/Label.h"
#include "fuzz/Inputs.h"
#include "fuzz/Sandbox.h"
#include "fuzz/Targets.h"

namespace fuzz {
namespace {

using namespace engine;

constexpr auto kPath = "fonts/fuzzed.fnt";
constexpr float kLineWidth = 120;

/// A font, and a text to set in it.
Inputs seeds() {
    Inputs inputs;
    for (const std::string& font : contentFiles("fonts", ".fnt")) {
        // The added line gives each font a pair to kern: 49 and 48 are the codes of "1" and "0",
        // which stand side by side in "10".
        inputs.push_back(joinParts({font + "kerning first=49 second=48 amount=-1\n", "10 x2345\n+67,890 é"}));
    }
    return inputs;
}

bool run(std::string_view input) {
    const Sandbox sandbox(input);
    const auto [font, text] = splitParts<2>(input);
    sandbox.put(kPath, font);
    Label* label = Label::createWithBitmapFont(std::string(text), kPath);
    if (!sandbox.show(label)) return false;

    label->setMaxLineWidth(kLineWidth);
    sandbox.tick();
    return true;
}

}  // namespace

const Target kFonts{"fonts", seeds, run};

}  // namespace fuzz
