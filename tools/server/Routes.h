#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "server/Budget.h"
#include "server/Exchange.h"
#include "server/Shelf.h"

namespace server {

class Accounts;

/// The most that a request's body may hold, however it is sent.
constexpr std::size_t kLargestRequest = std::size_t{4} << 20;

/// The game's calls and the files that it downloads. A connection asks first with the head alone, and reads the
/// body only if that does not settle the answer. Any thread may call.
class Routes {
public:
    /// `root` is the server's own address, with the closing slash.
    Routes(std::string root, Accounts& accounts, const Shelf& shelf);

    /// The answer, if the head alone settles it: a file, a path or method that takes no body, a form we can't read.
    std::optional<Answer> answerHead(const Head& head) const;
    /// The file that an answer names, opened to be sent.
    Shelf::OpenedFile openFile(const Answer& answer) const;
    /// Whether the answer to a call may be as large as a save.
    static bool answersLarge(const Head& head);
    /// The answer to a call whose body, a form, has been read whole. What it decodes of the form and the answer are
    /// taken from what `held` may hold, and the call is refused with busy() where that is not enough, before it
    /// stores anything: the answer's share stays held until it is sent. Slow: it may wait for the database, and check
    /// a whole save.
    Answer answer(const Head& head, std::string_view form, Budget::Share& held) const;
    /// The answer to a call whose body could not be read: `status` says why (too large, damaged, in an unknown
    /// encoding).
    static Answer refuseBody(int status);
    /// The answer for a moment when the server can't take the request on: to try again soon.
    static Answer busy();

private:
    struct Reply;
    class Form;
    using Call = Answer (Routes::*)(const Form&, Budget::Share&) const;

    static const Call* callFor(std::string_view path);
    /// The methods that a path takes: a call is posted, and everything else is a file, or none.
    static std::string allowedAt(std::string_view path);
    static Reply refusal();
    static Reply storageFailure();
    static Reply alreadyRegistered();
    /// The size of the reply's envelope, which is the answer's body.
    static std::size_t sizeOf(const Reply& reply);
    /// The most that the answer to a call which stores may take.
    static std::size_t largestStoringReply();
    static Answer envelope(const Reply& reply, int status = httpStatus::kOk);
    /// The same, for an answer that takes its size from what `held` may hold.
    static Answer envelope(const Reply& reply, Budget::Share& held);
    /// The answer to a call that stores, with its room taken from what `held` may hold before `store` runs: busy(),
    /// with nothing stored, where that is not enough.
    static Answer afterStoring(Budget::Share& held, const std::function<Reply()>& store);
    Answer answerGet(const std::string& path) const;

    Answer registerUser(const Form& form, Budget::Share& held) const;
    Answer storeSave(const Form& form, Budget::Share& held) const;
    Answer pullSave(const Form& form, Budget::Share& held) const;
    Answer recordLevel(const Form& form, Budget::Share& held) const;
    Answer listPacks(const Form& form, Budget::Share& held) const;
    Answer listLevels(const Form& form, Budget::Share& held) const;

    std::string root_;
    Accounts& accounts_;
    const Shelf& shelf_;
};

}  // namespace server
