#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class EditBox;
class Label;
class NineSliceSprite;
enum class Key;

/// Hears what the player does to an edit box. Every edit ends with the last three calls, in this order.
class EditBoxDelegate {
public:
    enum class EndAction { Return, Dismissed };

    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox&) {}
    virtual void editBoxTextChanged(EditBox&, const std::string& /*text*/) {}
    virtual void editBoxEditingDidEndWithAction(EditBox&, EndAction) {}
    virtual void editBoxEditingDidEnd(EditBox&) {}
    /// The text is final, however the edit ended: nobody wants to lose a name by tapping beside the box.
    virtual void editBoxReturn(EditBox&) {}
};

/// One line of text that the player edits with the keyboard. A tap begins the edit; Enter, the back key or a touch
/// elsewhere ends it. The box is anchored at its centre.
class EditBox : public Node {
public:
    /// Which characters may be typed.
    enum class InputMode { Any = 0, Email = 1, Numeric = 2, Phone = 3, Url = 4, Decimal = 5, SingleLine = 6 };
    /// Password hides the text; Capitals and LowerCase convert it. The rest are hints for an on-screen keyboard.
    enum class InputFlag { Password = 0, Sensitive, CapitalWords, CapitalSentences, Capitals, LowerCase };
    /// The caption of an on-screen keyboard's return key.
    enum class ReturnKey { Default = 0, Done, Send, Search, Go, Next };

    /// The background is a picture, drawn nine-sliced; it may be empty.
    explicit EditBox(Size size, const std::string& background = {});
    ~EditBox() override;

    /// Not filtered or cut to the maximum length, and not reported to the delegate. The caret goes to the end.
    void setText(const std::string& text);
    std::string getText() const;
    /// Shown while there is no text.
    void setPlaceholder(const std::string& text);

    void setTextStyle(float fontSize, Rgba color);
    void setPlaceholderStyle(float fontSize, Rgba color);
    /// In characters; 0 for no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    void setInputMode(InputMode mode) { mode_ = mode; }
    void setInputFlag(InputFlag flag);
    void setReturnKey(ReturnKey key) { returnKey_ = key; }
    ReturnKey getReturnKey() const { return returnKey_; }

    /// Borrowed. A box that leaves the scene in mid-edit tells it nothing.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    /// Switching it off ends an edit.
    void setTouchEnabled(bool enabled);

    void beginEditing();
    void endEditing(EditBoxDelegate::EndAction action = EditBoxDelegate::EndAction::Dismissed);
    bool isEditing() const { return focus_ != nullptr; }

    void setContentSize(Size size) override;
    void onExit() override;

private:
    void listenForTaps();
    void takeFocus();
    void dropFocus();
    void type(const std::string& text);
    void press(Key key);
    void erase(std::size_t index);
    void textChanged();
    void refresh();
    std::string shownText(std::size_t length) const;

    std::u32string text_;
    std::size_t caretIndex_ = 0;
    int maxLength_ = 0;
    InputMode mode_ = InputMode::Any;
    InputFlag flag_ = InputFlag::Sensitive;
    ReturnKey returnKey_ = ReturnKey::Default;
    bool touchEnabled_ = true;
    EditBoxDelegate* delegate_ = nullptr;

    RefPtr<NineSliceSprite> background_;
    RefPtr<Node> window_;
    RefPtr<Label> label_;
    RefPtr<Label> placeholder_;
    RefPtr<Node> caret_;
    /// While editing, a node in the director's overlay, where it hears input before anything in the scene.
    RefPtr<Node> focus_;
};

}  // namespace engine
