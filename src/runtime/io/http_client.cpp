/*
 * Runs HTTP requests through libcurl on one background thread and hands the answers back through
 * the network hub. An HttpTransfer makes a Job and queues it under a mutex; the woken thread
 * attaches the job's handle to curl's multi handle, drives it, and lets the finished job post its
 * response to the hub. The posted function fills the transfer's state and calls its completion.
 * Transfer and job know each other only by weak pointers, so either may end first; a transfer that
 * ends early cuts its job through an atomic flag.
 */
#include "runtime/io/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <cctype>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/io/detail/network_hub.h"
#include "runtime/io/shared_library.h"

namespace tarvexo {
namespace {

using detail::NetworkHub;

constexpr char kProtocols[] = "http,https";
constexpr char kNeverProxied[] = "localhost,127.0.0.0/8,::1";
constexpr long kMaxRedirects = 5;
constexpr long kMaxConnectionsPerHost = 6;
constexpr long kConnectTimeoutSeconds = 15;
// A transfer that moves less than one byte a second for this long is given up, so a stalled
// request ends even when its own timeout is zero.
constexpr long kStallTimeoutSeconds = 60;
constexpr int kIdleWaitMilliseconds = 60'000;
constexpr int kFirstErrorStatus = 400;

// The library is opened with the first request rather than linked. Most runs make none, and a linked library, with
// the dozens that it needs in turn, would be loaded before the window could show anything.
class CurlLibrary {
public:
    static const CurlLibrary& Instance() {
        static const CurlLibrary library;
        return library;
    }

private:
    CurlLibrary() : library_("libcurl.so.4") {
        if (!library_.IsOpen()) throw std::runtime_error("cannot load the HTTP library: " + library_.Error());
    }

    template <class Function>
    Function Find(const char* name) const {
        const auto function = library_.Find<Function>(name);
        if (!function) throw std::runtime_error(fmt::format("the HTTP library has no {}", name));
        return function;
    }

    const SharedLibrary library_;

public:
    TARVEXO_LIBRARY_FUNCTION(globalInit, curl_global_init);
    TARVEXO_LIBRARY_FUNCTION(easyInit, curl_easy_init);
    TARVEXO_LIBRARY_FUNCTION(easyCleanup, curl_easy_cleanup);
    TARVEXO_LIBRARY_FUNCTION(easySetopt, curl_easy_setopt);
    TARVEXO_LIBRARY_FUNCTION(easyGetinfo, curl_easy_getinfo);
    TARVEXO_LIBRARY_FUNCTION(easyStrerror, curl_easy_strerror);
    TARVEXO_LIBRARY_FUNCTION(multiInit, curl_multi_init);
    TARVEXO_LIBRARY_FUNCTION(multiCleanup, curl_multi_cleanup);
    TARVEXO_LIBRARY_FUNCTION(multiSetopt, curl_multi_setopt);
    TARVEXO_LIBRARY_FUNCTION(multiAddHandle, curl_multi_add_handle);
    TARVEXO_LIBRARY_FUNCTION(multiRemoveHandle, curl_multi_remove_handle);
    TARVEXO_LIBRARY_FUNCTION(multiPerform, curl_multi_perform);
    TARVEXO_LIBRARY_FUNCTION(multiPoll, curl_multi_poll);
    TARVEXO_LIBRARY_FUNCTION(multiInfoRead, curl_multi_info_read);
    TARVEXO_LIBRARY_FUNCTION(multiWakeup, curl_multi_wakeup);
};

const CurlLibrary& Curl() {
    return CurlLibrary::Instance();
}

// Lets a unique_ptr free a curl handle through a function that is found only when the library is
// loaded; `Free` names its member in CurlLibrary.
template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* handle) const {
        (Curl().*Free)(handle);
    }
};

// The background half of one request.
class Job final : public detail::Traffic {
public:
    using Completion = std::function<void(HttpResponse)>;

    Job(HttpRequest request, CURLM* multi, Completion completion)
        : request_(std::move(request)), multi_(multi), completion_(std::move(completion)) {
        Configure();
    }

    CURL* Handle() const { return easy_.get(); }
    bool IsCut() const { return cut_; }

    // Callable from threads other than the one driving curl, since the wakeup is the only curl
    // call here. The flag is set first, or the woken thread could miss it and sleep again.
    void Cut() override {
        cut_ = true;
        Curl().multiWakeup(multi_);
    }

    // Runs on the background thread and only once for a job, because it moves the completion and
    // the response away. An answer of 404 keeps its body and gets the error "HTTP status 404".
    void Finish(CURLcode result) {
        long status = 0;
        Curl().easyGetinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        if (result == CURLE_ABORTED_BY_CALLBACK) {
            response_.error = detail::kOfflineError;
        } else if (result == CURLE_WRITE_ERROR) {
            response_.error = fmt::format("the answer is longer than {} bytes", request_.maxBodyBytes);
        } else if (result != CURLE_OK) {
            response_.error = errorText_[0] != '\0' ? errorText_ : Curl().easyStrerror(result);
        } else if (status >= kFirstErrorStatus) {
            response_.error = fmt::format("HTTP status {}", status);
        }
        hub_.Post(source_, [completion = std::move(completion_), response = std::move(response_)]() mutable {
            completion(std::move(response));
        });
        // Given back only after the post, so that the request counts as work until its answer has
        // been handed to the hub.
        busy_.reset();
    }

private:
    void Configure() {
        CURL* easy = Handle();
        Curl().easySetopt(easy, CURLOPT_URL, request_.url.c_str());
        Curl().easySetopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        Curl().easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        // Keeps curl from guessing that a text without a scheme is an http address.
        Curl().easySetopt(easy, CURLOPT_DEFAULT_PROTOCOL, "none");
        Curl().easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        Curl().easySetopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        Curl().easySetopt(easy, CURLOPT_NOPROXY, kNeverProxied);
        Curl().easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        Curl().easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
        Curl().easySetopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        Curl().easySetopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        Curl().easySetopt(easy, CURLOPT_LOW_SPEED_TIME, kStallTimeoutSeconds);
        // curl keeps this pointer, so errorText_ is declared before easy_ and thus outlives the
        // handle.
        Curl().easySetopt(easy, CURLOPT_ERRORBUFFER, errorText_);
        Curl().easySetopt(easy, CURLOPT_WRITEFUNCTION, &Job::Receive);
        Curl().easySetopt(easy, CURLOPT_WRITEDATA, this);
        // This replaces the system's bundle file, but its certificate folder stays trusted.
        if (const std::string trusted = hub_.TrustedFile(); !trusted.empty()) {
            Curl().easySetopt(easy, CURLOPT_CAINFO, trusted.c_str());
        }
        if (request_.form) {
            // The explicit size keeps a zero byte from ending the body. curl does not copy the
            // form but reads it from request_, which must therefore stay unchanged for as long as
            // the handle lives.
            Curl().easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.form->size()));
            Curl().easySetopt(easy, CURLOPT_POSTFIELDS, request_.form->data());
        }
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Job& job = *static_cast<Job*>(self);
        // With a limit of 10 and 8 bytes held, a piece of 3 is refused whole, while one of 2 still
        // fits. The short return makes curl stop with the write error that Finish translates.
        if (job.response_.body.size() + count > job.request_.maxBodyBytes) return 0;
        job.response_.body.append(bytes, count);
        return count;
    }

    NetworkHub& hub_ = NetworkHub::Instance();
    const NetworkHub::Source source_ = hub_.NewSource();
    NetworkHub::Busy busy_ = hub_.BeginWork();
    // A job made while offline starts out cut, so the thread finishes it with the offline error
    // before curl drives it.
    std::atomic<bool> cut_ = !hub_.IsOnline();
    const HttpRequest request_;
    CURLM* const multi_;
    Completion completion_;
    HttpResponse response_;
    char errorText_[CURL_ERROR_SIZE] = {};
    const std::unique_ptr<CURL, FreeWith<&CurlLibrary::easyCleanup>> easy_{Curl().easyInit()};
};

// The thread that drives all requests. It starts with the first one.
class HttpThread {
public:
    static HttpThread& Instance() {
        // Made first so that they end last.
        NetworkHub::Instance();
        [[maybe_unused]] static const CURLcode library = Curl().globalInit(CURL_GLOBAL_DEFAULT);
        static HttpThread thread;
        return thread;
    }

    // Raising the flag before the wakeup keeps the thread from going back to sleep, for up to a
    // minute, with the join waiting. Requests still running end without a completion.
    ~HttpThread() {
        stopping_ = true;
        Curl().multiWakeup(multi_.get());
        thread_.join();
    }

    std::weak_ptr<Job> Start(HttpRequest request, Job::Completion completion) {
        const auto job = std::make_shared<Job>(std::move(request), multi_.get(), std::move(completion));
        NetworkHub::Instance().Watch(job);
        std::lock_guard lock(mutex_);
        arrivals_.push_back(job);
        Curl().multiWakeup(multi_.get());
        return job;
    }

private:
    void Run() {
        Curl().multiSetopt(multi_.get(), CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
        // Admitting comes before the finishing of cut jobs, so that one cut while still queued
        // takes the same way out, and both come before curl advances. A wakeup sent between two
        // polls is not lost: the next poll returns at once.
        while (!stopping_) {
            AdmitArrivals();
            FinishCutJobs();
            Advance();
            Curl().multiPoll(multi_.get(), nullptr, 0, kIdleWaitMilliseconds, nullptr);
        }
        // A handle has to leave the multi handle before it is cleaned up, which happens when
        // running_ destroys its jobs.
        for (const auto& [handle, job] : running_) Curl().multiRemoveHandle(multi_.get(), handle);
    }

    void AdmitArrivals() {
        std::lock_guard lock(mutex_);
        for (const auto& job : std::exchange(arrivals_, {})) {
            Curl().multiAddHandle(multi_.get(), job->Handle());
            running_.emplace(job->Handle(), job);
        }
    }

    void FinishCutJobs() {
        for (auto next = running_.begin(); next != running_.end();) {
            // Finish takes the current entry out of the map and so invalidates its iterator;
            // `next` has to move on first.
            const auto current = next++;
            if (current->second->IsCut()) Finish(current->first, CURLE_ABORTED_BY_CALLBACK);
        }
    }

    void Advance() {
        int remaining = 0;
        Curl().multiPerform(multi_.get(), &remaining);
        // Removing a handle invalidates its message, which is why Finish gets the handle and the
        // result by value.
        while (const CURLMsg* message = Curl().multiInfoRead(multi_.get(), &remaining)) {
            if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
        }
    }

    void Finish(CURL* handle, CURLcode result) {
        Curl().multiRemoveHandle(multi_.get(), handle);
        // The extracted node keeps the job alive through its own Finish and lets go of it at the
        // end of the statement.
        running_.extract(handle).mapped()->Finish(result);
    }

    const std::unique_ptr<CURLM, FreeWith<&CurlLibrary::multiCleanup>> multi_{Curl().multiInit()};
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::vector<std::shared_ptr<Job>> arrivals_;
    // Used by the background thread alone while that runs, so unlike arrivals_ it needs no lock.
    std::map<CURL*, std::shared_ptr<Job>> running_;
    // Declared last, because Run uses the members above as soon as the thread starts.
    std::thread thread_{[this] { Run(); }};
};

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "-._~";
    std::string encoded;
    for (const unsigned char c : text) {
        // What isalnum says of bytes from 0x80 up depends on the locale, so these are encoded
        // regardless: a UTF-8 "é" becomes "%C3%A9". A space becomes "%20", not "+".
        if ((c < 0x80 && std::isalnum(c)) || kUnreserved.find(static_cast<char>(c)) != std::string_view::npos) {
            encoded += static_cast<char>(c);
        } else {
            encoded += fmt::format("%{:02X}", c);
        }
    }
    return encoded;
}

}  // namespace

struct HttpTransfer::State {
    Completion completion;
    bool done = false;
    HttpResponse response;
    std::weak_ptr<Job> job;
};

HttpTransfer::HttpTransfer(HttpRequest request, Completion completion) : state_(std::make_shared<State>()) {
    state_->completion = std::move(completion);
    state_->job =
        HttpThread::Instance().Start(std::move(request), [weak = std::weak_ptr(state_)](HttpResponse response) {
            // Fails when the transfer is gone. Otherwise this pointer keeps the state, and the
            // response passed below, alive even if the completion destroys the transfer.
            const auto state = weak.lock();
            if (!state) return;
            state->response = std::move(response);
            state->done = true;
            // Taken out of the state before the call, so that the completion and whatever it
            // captured are released once it returns.
            if (const auto complete = std::exchange(state->completion, {})) complete(state->response);
        });
}

HttpTransfer::~HttpTransfer() {
    if (const auto job = state_->job.lock()) job->Cut();
}

bool HttpTransfer::IsDone() const {
    return state_->done;
}

const HttpResponse& HttpTransfer::Response() const {
    return state_->response;
}

std::string EncodeFormField(std::string_view name, std::string_view value) {
    return PercentEncode(name) + "=" + PercentEncode(value);
}

}  // namespace tarvexo
