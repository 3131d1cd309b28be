#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "server/Exchange.h"

namespace server {

class Accounts;
class Shelf;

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
    /// The answer to a call whose body, a form, has been read whole.
    Answer answer(const Head& head, std::string_view form) const;
    /// The answer to a call whose body could not be read: `status` says why (too large, damaged, in an unknown
    /// encoding).
    static Answer refuseBody(int status);

private:
    struct Reply;
    class Form;
    using Call = Reply (Routes::*)(const Form&) const;

    static const Call* callFor(std::string_view path);
    /// The methods that a path takes: a call is posted, and everything else is a file, or none.
    static std::string allowedAt(std::string_view path);
    static Reply refusal();
    static Reply storageFailure();
    static Answer envelope(const Reply& reply, int status = httpStatus::kOk);
    Answer answerGet(const std::string& path) const;

    Reply registerUser(const Form& form) const;
    Reply storeSave(const Form& form) const;
    Reply pullSave(const Form& form) const;
    Reply recordLevel(const Form& form) const;
    Reply listPacks(const Form& form) const;
    Reply listLevels(const Form& form) const;

    std::string root_;
    Accounts& accounts_;
    const Shelf& shelf_;
};

}  // namespace server
