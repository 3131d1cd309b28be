/*
 * Runs web transfers on one thread through libcurl. start queues a Transfer under the mutex and
 * wakes the loop in run, which admits what is waiting, lets the transfers progress, delivers those
 * that have finished and sleeps until there is more to do. The mutex guards waiting_; running_
 * belongs to the thread until the destructor has joined it.
 */
#include "engine/net/HttpWorker.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr auto kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kLongestSleepMs = 60'000;

}  // namespace

class HttpWorker::Transfer {
public:
    Transfer(HttpRequest request, Delivery deliver) : request_(std::move(request)), deliver_(std::move(deliver)) {}

    CURL* handle() const { return handle_.get(); }

    void configure() {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.limits.connectTimeout.count()));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.limits.timeout.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Don't wait for a stuck name look-up when the transfer is given up.
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_ERRORBUFFER, errorText_.data());
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // libcurl does not copy this body, so request_ must hold it unchanged until the transfer
        // ends. The size is given explicitly, so the body may contain zero bytes.
        if (request_.method == HttpMethod::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
        }
    }

    void finish(CURLcode result) {
        HttpResponse response{.tag = request_.tag};
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            response.body = std::move(reply_);
            // A reply such as 404 keeps its status and body beside the error; the other branches
            // leave the status at 0.
            if (!response.succeeded()) response.error = "the server answered " + std::to_string(status);
        } else if (result == CURLE_WRITE_ERROR) {
            response.error = "the reply is too large";
        } else {
            response.error = errorText_.front() ? errorText_.data() : curl_easy_strerror(result);
        }
        deliver_(std::move(response));
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        // The error ends the transfer with CURLE_WRITE_ERROR, which finish reports as too large. A
        // reply of exactly maxReplyBytes still passes.
        if (self.reply_.size() + count > self.request_.limits.maxReplyBytes) return CURL_WRITEFUNC_ERROR;
        self.reply_.append(bytes, count);
        return count;
    }

    HttpRequest request_;
    Delivery deliver_;
    std::string reply_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

HttpWorker::~HttpWorker() {
    thread_.request_stop();
    curl_multi_wakeup(multi_);
    thread_.join();

    // The thread has to be joined before running_ is touched here. Each handle leaves the multi
    // handle before clear destroys it, and these transfers end without a delivery.
    for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_, handle);
    running_.clear();
    waiting_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void HttpWorker::start(HttpRequest request, Delivery deliver) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::make_unique<Transfer>(std::move(request), std::move(deliver)));
    // A wake-up sent while the thread is not polling makes its next poll return at once, so a
    // request queued just after admitWaiting does not wait out the sleep.
    curl_multi_wakeup(multi_);
}

void HttpWorker::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        admitWaiting();
        int active = 0;
        curl_multi_perform(multi_, &active);
        deliverFinished();
        curl_multi_poll(multi_, nullptr, 0, kLongestSleepMs, nullptr);
    }
}

void HttpWorker::admitWaiting() {
    const std::lock_guard lock(mutex_);
    for (auto& transfer : std::exchange(waiting_, {})) {
        transfer->configure();
        CURL* handle = transfer->handle();
        if (curl_multi_add_handle(multi_, handle) == CURLM_OK) {
            running_.emplace(handle, std::move(transfer));
        } else {
            // This delivery runs with the mutex held, so it must not call start.
            transfer->finish(CURLE_FAILED_INIT);
        }
    }
}

void HttpWorker::deliverFinished() {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto entry = running_.extract(message->easy_handle);
        // The result is read before the handle is removed, because removal invalidates the
        // message. The extracted entry keeps the transfer and its easy handle alive until the end
        // of this pass.
        entry.mapped()->finish(message->data.result);
        curl_multi_remove_handle(multi_, entry.key());
    }
}

}  // namespace engine
