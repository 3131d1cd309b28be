#include "server/Routes.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <utility>

#include "engine/io/Json.h"
#include "server/Accounts.h"
#include "server/JsonCheck.h"
#include "server/Shelf.h"

namespace server {
namespace {

namespace json = engine::json;
using namespace httpStatus;

constexpr auto kJsonType = "application/json";
constexpr auto kGet = "GET";
constexpr auto kHead = "HEAD";
constexpr auto kPost = "POST";
constexpr auto kFileMethods = "GET, HEAD";
constexpr std::string_view kMultipartType = "multipart/form-data";
constexpr auto kCountryPath = "/api/Index/getCountryCode";

/// Ample for the ids that a store or a login gives, and for the game's few fields about its player.
constexpr std::size_t kLongestUserId = 128;
constexpr std::size_t kLongestUserInfo = 4096;

enum class Status { Ok = 1, BadRequest = -1001, NoSave = -1002, AlreadyRegistered = -1003, StorageFailed = -1004 };

/// The reply's envelope up to its data, which follows with the end.
std::string envelopeStart(Status status, std::string_view error) {
    return fmt::format(R"({{"status":{},"error":{},"data":)", static_cast<int>(status), json::quote(error));
}
constexpr std::string_view kEnvelopeEnd = "}";

/// A pull's first piece is all that a client which reads nothing costs. Each read of the database finds its place in
/// the save from the save's start, through the pages before it, so the pieces grow fourfold from there: the pages
/// passed on the way are still in the database's cache, and a save is read from the file once, as it would be whole.
constexpr std::size_t kFirstPiece = 64 * 1024;
constexpr std::size_t kPieceGrowth = 4;

/// The reply to a pull, with the save read from the database a piece at a time as the client takes it. Each piece
/// reuses the room of the last, and takes more from the budget as it grows, where the budget has it.
class PulledSave final : public PiecedBody {
public:
    PulledSave(std::string start, std::unique_ptr<Accounts::SaveReader> save, Budget::Share& held)
        : start_(std::move(start)), save_(std::move(save)), held_(held) {}

    std::size_t size() const override { return start_.size() + save_->size() + kEnvelopeEnd.size(); }
    bool hasMore() const override { return made_ < size(); }
    /// Takes the room for the first piece; false where the budget has not that much.
    bool takeRoom() { return grow(std::min(size(), kFirstPiece)); }

    std::optional<std::string_view> next() override {
        const std::size_t wanted = std::min(nextSize_, size() - made_);
        resizePiece(grow(wanted) ? wanted : std::min(room_, wanted));
        const std::size_t saveAt = start_.size();
        copyFrom(start_, 0);
        if (!readSave(saveAt)) return std::nullopt;
        copyFrom(kEnvelopeEnd, saveAt + save_->size());
        made_ += piece_.size();
        nextSize_ = std::min(nextSize_ * kPieceGrowth, size());
        return std::string_view(piece_.data(), piece_.size());
    }

private:
    /// Where the piece being made and a part of the body that begins at `partAt` share bytes.
    struct Overlap {
        std::size_t inPiece = 0;
        std::size_t inPart = 0;
        std::size_t length = 0;
    };

    /// Every byte of a piece is written before it is sent, so a larger one is given fresh room, not filled first.
    void resizePiece(std::size_t size) {
        if (size > capacity_) {
            storage_ = std::make_unique_for_overwrite<char[]>(size);
            capacity_ = size;
        }
        piece_ = std::span(storage_.get(), size);
    }

    bool grow(std::size_t room) {
        if (room <= room_) return true;
        if (!held_.take(room - room_)) return false;
        room_ = room;
        return true;
    }

    Overlap overlapWith(std::size_t partAt, std::size_t partSize) const {
        const std::size_t from = std::max(made_, partAt);
        const std::size_t to = std::min(made_ + piece_.size(), partAt + partSize);
        if (from >= to) return {};
        return {from - made_, from - partAt, to - from};
    }

    void copyFrom(std::string_view part, std::size_t partAt) {
        const Overlap overlap = overlapWith(partAt, part.size());
        part.copy(piece_.data() + overlap.inPiece, overlap.length, overlap.inPart);
    }

    bool readSave(std::size_t saveAt) {
        const Overlap overlap = overlapWith(saveAt, save_->size());
        if (overlap.length == 0) return true;
        const std::span<char> into = piece_.subspan(overlap.inPiece, overlap.length);
        return save_->read(overlap.inPart, into) == Accounts::SaveReader::Part::Read;
    }

    const std::string start_;
    const std::unique_ptr<Accounts::SaveReader> save_;
    Budget::Share& held_;
    std::unique_ptr<char[]> storage_;
    std::size_t capacity_ = 0;
    std::span<char> piece_;
    std::size_t room_ = 0;
    std::size_t made_ = 0;
    std::size_t nextSize_ = kFirstPiece;
};

}  // namespace

/// What a call says, before it is put in the envelope. The data is borrowed from the call, until the envelope is made.
struct Routes::Reply {
    Status status = Status::Ok;
    std::string_view error;
    std::string_view data = "null";
};

namespace {

int hexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

/// Percent escapes decoded, and "+" too if it stands for a space. An escape that is not one stays as it was.
std::string decode(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool isEscape =
            text[at] == '%' && at + 2 < text.size() && hexDigit(text[at + 1]) >= 0 && hexDigit(text[at + 2]) >= 0;
        if (isEscape) {
            decoded += static_cast<char>(hexDigit(text[at + 1]) * 16 + hexDigit(text[at + 2]));
            at += 2;
        } else {
            decoded += plusIsSpace && text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

/// Text that we can store and give back inside JSON: UTF-8, and no NUL, which would cut it short in C.
bool isCleanText(const std::string& text, std::size_t longest = kLargestRequest) {
    return text.size() <= longest && text.find('\0') == std::string::npos && utf8::is_valid(text.begin(), text.end());
}

bool isUserId(const std::string& text) {
    return !text.empty() && isCleanText(text, kLongestUserId);
}

/// The save goes back to the game as it came, inside our reply.
bool isSave(const std::string& text) {
    return isCleanJson(text, JsonRoot::Object);
}

/// Each run of slashes as one, as most web servers take them. It only drops empty steps, so it makes no step up out
/// of a folder that was not there.
std::string withSlashesMerged(std::string path) {
    const auto end =
        std::unique(path.begin(), path.end(), [](char one, char next) { return one == '/' && next == '/'; });
    path.erase(end, path.end());
    return path;
}

/// The path that the target names: decoded whole, so that a NUL in it stays in it and names no file.
std::string pathOf(std::string_view target) {
    return withSlashesMerged(decode(target.substr(0, target.find('?')), false));
}

std::string contentTypeOf(const std::string& file) {
    if (file.ends_with(".png")) return "image/png";
    if (file.ends_with(".json")) return kJsonType;
    return "application/octet-stream";
}

}  // namespace

/// A form's fields, decoded as they are asked for: the many that a client may add cost nothing but the time to pass
/// them. Where a name comes twice, the first counts. What it decodes is never longer than the form.
class Routes::Form {
public:
    explicit Form(std::string_view body) : body_(body) {}

    /// Empty for a field that is not there.
    const std::string& operator[](const std::string& name) const {
        const auto [found, isNew] = decoded_.try_emplace(name);
        if (isNew) found->second = valueOf(name);
        return found->second;
    }

private:
    std::string valueOf(std::string_view name) const {
        for (std::string_view rest = body_; !rest.empty();) {
            const std::string_view field = rest.substr(0, rest.find('&'));
            rest.remove_prefix(std::min(rest.size(), field.size() + 1));
            const auto equals = field.find('=');
            if (decode(field.substr(0, equals), true) != name) continue;
            return equals == std::string_view::npos ? "" : decode(field.substr(equals + 1), true);
        }
        return "";
    }

    std::string_view body_;
    mutable std::map<std::string, std::string> decoded_;
};

Routes::Reply Routes::refusal() {
    return {Status::BadRequest, "a field is missing or malformed"};
}

Routes::Reply Routes::storageFailure() {
    return {Status::StorageFailed, "the database failed"};
}

Routes::Reply Routes::alreadyRegistered() {
    return {Status::AlreadyRegistered, "already registered"};
}

std::size_t Routes::sizeOf(const Reply& reply) {
    return envelopeStart(reply.status, reply.error).size() + reply.data.size() + kEnvelopeEnd.size();
}

std::size_t Routes::largestStoringReply() {
    static const std::size_t largest =
        std::max({sizeOf(Reply{}), sizeOf(alreadyRegistered()), sizeOf(storageFailure())});
    return largest;
}

Answer Routes::envelope(const Reply& reply, int status) {
    // Our own failure, which a client should never take for an answer about the save.
    if (reply.status == Status::StorageFailed) status = kServerError;
    const std::string start = envelopeStart(reply.status, reply.error);
    BodyString body;
    body.reserve(start.size() + reply.data.size() + kEnvelopeEnd.size());
    body.append(start).append(reply.data).append(kEnvelopeEnd);
    return {status, kJsonType, std::move(body)};
}

Answer Routes::envelope(const Reply& reply, Budget::Share& held) {
    // The data, which may be a whole save, is copied once, into room that the budget gives.
    return held.take(sizeOf(reply)) ? envelope(reply) : busy();
}

Answer Routes::afterStoring(Budget::Share& held, const std::function<Reply()>& store) {
    // Room for the largest reply is taken first, so that a call refused for want of it has stored nothing.
    const std::size_t room = largestStoringReply();
    if (!held.take(room)) return busy();
    const Reply reply = store();
    held.giveBack(room - sizeOf(reply));
    return envelope(reply);
}

Answer Routes::busy() {
    return {.status = kUnavailable};
}

Routes::Routes(std::string root, Accounts& accounts, const Shelf& shelf)
    : root_(std::move(root)), accounts_(accounts), shelf_(shelf) {}

const Routes::Call* Routes::callFor(std::string_view path) {
    static const std::pair<std::string_view, Call> kCalls[] = {
        {"/api/Index/setUserInfo", &Routes::registerUser}, {"/api/Index/setUserData", &Routes::storeSave},
        {"/api/Index/getUserData", &Routes::pullSave},     {"/api/Dot/LevelCountUseLevelInfo", &Routes::recordLevel},
        {"/api/Active/getActiveInfo", &Routes::listPacks}, {"/api/Gamefile/getLevelFileAll", &Routes::listLevels},
    };
    const auto found = std::ranges::find(kCalls, path, &std::pair<std::string_view, Call>::first);
    return found == std::end(kCalls) ? nullptr : &found->second;
}

std::optional<Answer> Routes::answerHead(const Head& head) const {
    const std::string path = pathOf(head.target);
    if (head.method == kGet || head.method == kHead) return answerGet(path);
    if (head.method != kPost) return Answer{.status = kMethodNotAllowed, .allowedMethods = allowedAt(path)};
    if (!callFor(path)) return Answer{.status = kNotFound};
    if (head.contentType.starts_with(kMultipartType)) return envelope(refusal(), kBadRequest);
    return std::nullopt;
}

bool Routes::answersLarge(const Head& head) {
    const Call* call = callFor(pathOf(head.target));
    return call && *call == &Routes::pullSave;
}

Answer Routes::answer(const Head& head, std::string_view form, Budget::Share& held) const {
    const Call* call = callFor(pathOf(head.target));
    if (!call) return {.status = kNotFound};
    if (!held.take(form.size())) return busy();
    Answer answer = (this->**call)(Form(form), held);
    held.giveBack(form.size());
    return answer;
}

std::string Routes::allowedAt(std::string_view path) {
    return callFor(path) ? kPost : kFileMethods;
}

Answer Routes::refuseBody(int status) {
    return envelope(refusal(), status);
}

Answer Routes::answerGet(const std::string& path) const {
    // Every caller is on this machine, which is in no country that we could tell.
    if (path == kCountryPath) return {kOk, kJsonType, R"({"countryCode":"WW"})"};
    if (!Shelf::isInFolder(path)) return {.status = kNotFound};
    return {.contentType = contentTypeOf(path), .file = path};
}

Shelf::OpenedFile Routes::openFile(const Answer& answer) const {
    return shelf_.open(answer.file);
}

Answer Routes::registerUser(const Form& form, Budget::Share& held) const {
    if (!isUserId(form["uid"]) || !isCleanText(form["uinfo"], kLongestUserInfo)) return envelope(refusal(), held);
    return afterStoring(held, [&] {
        const auto result = accounts_.registerUser(form["uid"], form["uinfo"]);
        if (result == Accounts::Registration::Failed) return storageFailure();
        return result == Accounts::Registration::New ? Reply{} : alreadyRegistered();
    });
}

Answer Routes::storeSave(const Form& form, Budget::Share& held) const {
    const std::string& save = form["udata"];
    if (!isUserId(form["uid"]) || !isSave(save)) return envelope(refusal(), held);
    return afterStoring(held, [&] { return accounts_.storeSave(form["uid"], save) ? Reply{} : storageFailure(); });
}

Answer Routes::pullSave(const Form& form, Budget::Share& held) const {
    std::unique_ptr<Accounts::SaveReader> save;
    if (!accounts_.findSave(form["uid"], save)) return envelope(storageFailure(), held);
    if (!save) return envelope({Status::NoSave, "no save"}, held);
    auto reply = std::make_shared<PulledSave>(envelopeStart(Status::Ok, ""), std::move(save), held);
    if (!reply->takeRoom()) return busy();
    return {.contentType = kJsonType, .pieces = std::move(reply)};
}

Answer Routes::recordLevel(const Form& form, Budget::Share& held) const {
    const Accounts::LevelRecord record{form["uid"], form["version"], form["sub_version"], form["levelInfo"]};
    const bool isClean = isUserId(record.userId) && isCleanText(record.version) && isCleanText(record.levelVersion) &&
                         isCleanJson(record.json, JsonRoot::AnyValue);
    if (!isClean) return envelope(refusal(), held);
    return afterStoring(held, [&] { return accounts_.addLevelRecord(record) ? Reply{} : storageFailure(); });
}

Answer Routes::listPacks(const Form&, Budget::Share& held) const {
    const auto packs = shelf_.packs(root_);
    return packs ? envelope({.data = *packs}, held) : busy();
}

Answer Routes::listLevels(const Form&, Budget::Share& held) const {
    const auto levels = shelf_.levels(root_);
    return levels ? envelope({.data = *levels}, held) : busy();
}

}  // namespace server
