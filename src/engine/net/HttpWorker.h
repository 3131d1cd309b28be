#pragma once

#include <curl/curl.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/HttpMessages.h"

namespace engine {

/// HttpClient's thread: it drives every transfer through one libcurl multi handle, and stops at once when destroyed.
class HttpWorker {
public:
    /// Called on the worker's thread.
    using Delivery = std::function<void(HttpResponse)>;

    HttpWorker();
    ~HttpWorker();

    void start(HttpRequest request, Delivery deliver);

private:
    class Transfer;

    void run(const std::stop_token& stop);
    void admitWaiting();
    void deliverFinished();

    CURLM* multi_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> waiting_;  // Guarded by the mutex.
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    std::jthread thread_;
};

}  // namespace engine
