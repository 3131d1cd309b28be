/*
 * Lays the input out as rich text in a fixed area, first in the label's initial wrap mode and then
 * again wrapped by character. The input is taken if at least one element came out of it.
 */
#include "component/ui/richtext/RichText.h"

#include "component/ui/richtext/UIRichTextSimple.h"
#include "fuzz/Sandbox.h"
#include "fuzz/Targets.h"

namespace fuzz {
namespace {

constexpr engine::Rect kArea{100, 100, 200, 300};

// Neighbouring literals with no comma between them are one seed, so there are five.
Inputs seeds() {
    return {
        R"(Match <b>three</b> <i>or <u>more</u></i>,<br/><del>not</del> <small>two</small> <big>é漢 &amp; &#233;</big>)",
        R"(<font face="Dosis" size="40" color="#ff0000">Averyveryverylongword</font> <a href="http://a.b/c">link</a>)",
        R"(<outline color="#000000" size="2">a</outline> <glow color="#ffff00">b</glow>)"
        R"(<shadow color="#101010" offsetWidth="2" offsetHeight="-2" blurRadius="1">c</shadow>)",
        R"(<img src="tutorial/hole.png" width="40" height="40"/> <netImage url="http://a.b/c.png" )"
        R"(default="tutorial/hole.png" width="30" height="30"/>)",
        R"(<aniplayer name="countdown" action="0" color="#ffffff" scaleX="0.5" scaleY="2"/> go)",
    };
}

bool run(std::string_view input) {
    const Sandbox sandbox(input);
    // The tag has to be known before create gets the text, or the last seed's aniplayer would mean
    // nothing to it.
    cc::UIRichTextSimple::addAniPlayerTagDescription();
    auto* label = cc::UIRichTextSimple::create(std::string(input), kArea, /*unwrapped=*/false, 0.f);
    sandbox.show(label);
    sandbox.tick();
    label->getRichText()->setWrapMode(cc::RichText::WrapMode::PerCharacter);
    // Lays the text out again at once in the new mode, without waiting for a tick.
    label->getRichText()->formatText();
    return label->getRichText()->getElementCount() > 0;
}

}  // namespace

const Target kRichText{"richtext", seeds, run};

}  // namespace fuzz
