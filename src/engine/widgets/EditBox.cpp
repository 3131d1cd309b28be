/*
 * Shows and edits one line of text, kept as UTF-32 so that the caret, the maximum length and
 * erasing count code points and not bytes. A tap leads to beginEditing, which puts focus_ into the
 * director's overlay; its listeners feed type() and press(), and these change text_ and
 * caretIndex_. The box is being edited exactly while focus_ is set. refresh() derives what is seen
 * from this state, so a change of text, caret or size has to end in it. caretIndex_ must stay
 * within the length of text_.
 */
#include "engine/widgets/EditBox.h"

#include <utf8.h>

#include <algorithm>

#include "engine/input/Listener.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/ScissorNode.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float kPadding = 12;
constexpr float kFontSize = 32;
constexpr Rgba kPlaceholderColor{160, 160, 160};
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr auto kBlinkTimer = "blink";
constexpr char32_t kPasswordBullet = U'\u2022';
constexpr Vec2 kLeftMiddle{0, 0.5f};

// Malformed bytes are replaced first, since the conversion throws on them.
std::u32string decode(const std::string& text) {
    return utf8::utf8to32(utf8::replace_invalid(text));
}

// Judges each character alone, not the text as a whole. Control characters, line breaks and tabs
// among them, pass in no mode, so a text of several lines goes in as one.
bool isAllowed(char32_t c, EditBox::InputMode mode) {
    using enum EditBox::InputMode;
    const auto isOneOf = [c](std::u32string_view set) { return set.find(c) != std::u32string_view::npos; };
    const bool isControl = c < U' ' || (c >= U'\x7f' && c <= U'\x9f');
    const bool isDigit = c >= U'0' && c <= U'9';
    switch (mode) {
        case Numeric: return isDigit;
        case Decimal: return isDigit || isOneOf(U".-");
        case Phone: return isDigit || isOneOf(U"+-() ");
        case Email:
        case Url: return !isControl && c != U' ';
        default: return !isControl;
    }
}

// Converts ASCII letters only; others stay as typed.
char32_t converted(char32_t c, EditBox::InputFlag flag) {
    if (flag == EditBox::InputFlag::Capitals && c >= U'a' && c <= U'z') return c - U'a' + U'A';
    if (flag == EditBox::InputFlag::LowerCase && c >= U'A' && c <= U'Z') return c - U'A' + U'a';
    return c;
}

}  // namespace

EditBox::EditBox(Size size, const std::string& background)
    : background_(make<NineSliceSprite>()),
      window_(ScissorNode::create({})),
      label_(Label::create("", "", kFontSize)),
      placeholder_(Label::create("", "", kFontSize)),
      caret_(ColorLayer::create({}, {kCaretWidth, kFontSize})) {
    setAnchorPoint({0.5f, 0.5f});
    if (!background.empty()) background_->setPicture(background);
    addChild(background_);
    addChild(window_);
    window_->setCascadeColorEnabled(true);
    window_->setCascadeOpacityEnabled(true);
    // Anchored at the middle of the left edge, so that refresh() can give each part its left end
    // and the window's middle.
    for (Node* part : std::initializer_list<Node*>{placeholder_, label_, caret_}) {
        part->setAnchorPoint(kLeftMiddle);
        window_->addChild(part);
    }
    placeholder_->setTextColor(kPlaceholderColor);
    listenForTaps();
    // Comes last because it calls refresh(), which uses all the parts.
    EditBox::setContentSize(size);
}

// Defined here, where the types behind the RefPtr members are complete; the header only declares
// them.
EditBox::~EditBox() = default;

void EditBox::setText(const std::string& text) {
    text_ = decode(text);
    caretIndex_ = text_.size();
    refresh();
}

std::string EditBox::getText() const {
    return utf8::utf32to8(text_);
}

void EditBox::setPlaceholder(const std::string& text) {
    placeholder_->setString(text);
}

void EditBox::setTextStyle(float fontSize, Rgba color) {
    label_->setFontSize(fontSize);
    label_->setTextColor(color);
    caret_->setContentSize({kCaretWidth, fontSize});
    caret_->setColor(color.color());
    // The font size changes the measured widths, so the caret has to be placed anew.
    refresh();
}

void EditBox::setPlaceholderStyle(float fontSize, Rgba color) {
    placeholder_->setFontSize(fontSize);
    placeholder_->setTextColor(color);
}

// Password changes what is shown at once, while Capitals and LowerCase affect only what is typed
// later.
void EditBox::setInputFlag(InputFlag flag) {
    flag_ = flag;
    refresh();
}

void EditBox::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) endEditing();
}

void EditBox::setContentSize(Size size) {
    Node::setContentSize(size);
    background_->setContentSize(size);
    background_->setPosition(size.centre());
    // Inset at the left and right only, and never negative: a box 200 wide leaves 176, one 20 wide
    // leaves 0.
    window_->setContentSize({std::max(size.width - 2 * kPadding, 0.0f), size.height});
    window_->setPosition({kPadding, 0});
    refresh();
}

void EditBox::onExit() {
    // endEditing() would call the delegate. The focus node isn't a child of this box, so without
    // this it would stay in the overlay, with listeners that point here.
    dropFocus();
    Node::onExit();
}

void EditBox::beginEditing() {
    if (isEditing() || !isRunning()) return;
    takeFocus();
    caretIndex_ = text_.size();
    refresh();
    if (delegate_) delegate_->editBoxEditingDidBegin(*this);
}

void EditBox::endEditing(EditBoxDelegate::EndAction action) {
    if (!isEditing()) return;
    // Done before the calls, so that the delegate finds isEditing() false. It may then begin a new
    // edit, and ending this one again does nothing.
    dropFocus();
    // Any of the calls may change the delegate.
    if (delegate_) delegate_->editBoxEditingDidEndWithAction(*this, action);
    if (delegate_) delegate_->editBoxEditingDidEnd(*this);
    if (delegate_) delegate_->editBoxReturn(*this);
}

void EditBox::listenForTaps() {
    auto* taps = make<TouchListener>();
    taps->swallowsTouches = true;
    taps->onBegan = [this](Touch& touch) { return touchEnabled_ && isShown() && containsWorldPoint(touch.location); };
    // The release must be inside too, so a touch that slides off begins nothing. Touch may also
    // have been switched off since it began.
    taps->onEnded = [this](Touch& touch) {
        if (touchEnabled_ && containsWorldPoint(touch.location)) beginEditing();
    };
    addListener(taps);
}

void EditBox::takeFocus() {
    auto* keys = make<KeyListener>();
    keys->onText = [this](TextEvent& event) {
        event.stopPropagation();
        type(event.text);
    };
    keys->onPressed = [this](KeyEvent& event) {
        event.stopPropagation();
        press(event.key);
    };
    // The back key acts on release everywhere; here it must end the edit without also closing the dialog.
    keys->onReleased = [this](KeyEvent& event) {
        event.stopPropagation();
        if (event.key == Key::Back) endEditing();
    };
    auto* touchesElsewhere = make<TouchListener>();
    // Returns false in either case, so this listener doesn't claim the touch. One inside the box
    // leaves the edit as it is.
    touchesElsewhere->onBegan = [this](Touch& touch) {
        if (!containsWorldPoint(touch.location)) endEditing();
        return false;
    };

    focus_ = Node::create();
    focus_->addListener(keys);
    focus_->addListener(touchesElsewhere);
    Director::instance().getOverlay().addChild(focus_);
}

// Does nothing without an edit. focus_ must be cleared before refresh(), which would otherwise
// show the caret and start its blinking again.
void EditBox::dropFocus() {
    if (!focus_) return;
    focus_->removeFromParent();
    focus_.reset();
    refresh();
}

// Inserts what fits and is allowed, and tells the delegate once for the whole text. With a limit
// of 5 and "abc" in the box, typing "defg" at the end adds only "de".
void EditBox::type(const std::string& text) {
    const std::size_t lengthBefore = text_.size();
    for (const char32_t c : decode(text)) {
        const bool hasRoom = maxLength_ <= 0 || std::ssize(text_) < maxLength_;
        if (hasRoom && isAllowed(c, mode_)) text_.insert(caretIndex_++, 1, converted(c, flag_));
    }
    // The loop only inserts, so an equal length means that nothing got in.
    if (text_.size() != lengthBefore) textChanged();
}

void EditBox::press(Key key) {
    switch (key) {
        case Key::Enter: endEditing(EditBoxDelegate::EndAction::Return); break;
        case Key::Backspace:
            // The caret moves first, since erase() refreshes and calls the delegate, which must
            // find it within the shorter text.
            if (caretIndex_ > 0) erase(--caretIndex_);
            break;
        case Key::Delete:
            if (caretIndex_ < text_.size()) erase(caretIndex_);
            break;
        // Raised to 1 before subtracting because the index is unsigned: 0 stays 0 instead of
        // wrapping round.
        case Key::Left: caretIndex_ = std::max<std::size_t>(caretIndex_, 1) - 1; break;
        case Key::Right: caretIndex_ = std::min(caretIndex_ + 1, text_.size()); break;
        case Key::Home: caretIndex_ = 0; break;
        case Key::End: caretIndex_ = text_.size(); break;
        default: break;
    }
    refresh();
}

void EditBox::erase(std::size_t index) {
    text_.erase(index, 1);
    textChanged();
}

void EditBox::textChanged() {
    refresh();
    if (delegate_) delegate_->editBoxTextChanged(*this, getText());
}

// The bullets also stand in when the caret's place is measured, so it matches what is seen.
std::string EditBox::shownText(std::size_t length) const {
    return utf8::utf32to8(flag_ == InputFlag::Password ? std::u32string(length, kPasswordBullet)
                                                       : text_.substr(0, length));
}

void EditBox::refresh() {
    const Size window = window_->getContentSize();
    const float middle = window.height / 2;
    const float caretX = label_->measure(shownText(caretIndex_)).width;
    // Text that is too long slides left, as far as it takes to keep the caret in view.
    const float shift = isEditing() ? std::min(window.width - kCaretWidth - caretX, 0.0f) : 0;

    label_->setString(shownText(text_.size()));
    label_->setPosition({shift, middle});
    placeholder_->setVisible(text_.empty());
    placeholder_->setPosition({0, middle});

    caret_->setPosition({shift + caretX, middle});
    caret_->setVisible(isEditing());
    // Each refresh leaves the caret visible and schedules the blinking anew, so it doesn't vanish
    // in the middle of typing. The timer is on focus_, which exists only during an edit.
    if (isEditing())
        focus_->schedule(kBlinkTimer, kBlinkSeconds, [this](float) { caret_->setVisible(!caret_->isVisible()); });
}

}  // namespace engine
