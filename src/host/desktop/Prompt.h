#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/input/Listener.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

/// A question with two buttons, over the whole game. The game stands still and hears no input until it is answered.
/// It is deliberately plain: it stands for the device's own dialogs, and must not be taken for a part of the game.
class Prompt : public engine::Node {
public:
    struct Texts {
        std::string title;
        std::string message;
        std::string yes;
        std::string no;

        bool operator==(const Texts&) const = default;
    };

    /// The player's answer. Its press began in the tick `pressBegan`, so it answers what the frames before that one
    /// showed.
    struct Answer {
        bool yes = false;
        std::uint64_t pressBegan = 0;
    };
    using OnAnswer = std::function<void(Answer)>;

    /// Its name among the children of the director's overlay, and the names of its buttons.
    static constexpr auto kName = "host prompt";
    static constexpr auto kYesButton = "yes";
    static constexpr auto kNoButton = "no";
    static constexpr auto kMessageLabel = "message";

    /// Enter answers yes, and the back key no.
    static void show(const Texts& texts, OnAnswer onAnswer);
    /// The one on the screen, if any.
    static Prompt* shown();

    Prompt(const Texts& texts, OnAnswer onAnswer);

    void onEnter() override;
    void onExit() override;

    /// For a question whose answer now has other consequences.
    void setMessage(std::string message);
    const std::string& message() const { return message_->getString(); }

private:
    void takeTouches(const Node* yesButton, const Node* noButton);
    void takeKeys();
    void notePressBegan();
    void answer(bool yes);

    OnAnswer onAnswer_;
    engine::Label* message_ = nullptr;
    /// The key that raised the prompt may still be down, and its release is no answer.
    bool hasHeardPress_ = false;
    engine::Key heldKey_ = engine::Key::None;
    std::uint64_t pressBegan_ = 0;
};
