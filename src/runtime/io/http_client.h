// HTTP requests in the background. Only http:// and https:// are spoken, also after a redirect, and certificates are
// verified. Use it from the main thread; the completion arrives there, in Network::Poll().
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tarvexo {

struct HttpRequest {
    std::string url;
    std::chrono::milliseconds timeout{0};  // For the whole exchange; zero for none.
    std::optional<std::string> form = {};  // A form-encoded body, which makes the request a POST.
    std::size_t maxBodyBytes = 256 << 20;  // A longer answer is a network fault.
};

struct HttpResponse {
    int status = 0;     // 0 when no answer came.
    std::string error;  // Set for a network fault and for a status of 400 or more.
    std::string body;

    bool Failed() const { return !error.empty(); }
    // Status 200 and a whole body.
    bool IsOk() const { return !Failed() && status == 200; }
};

// One request in flight. Destroying it abandons the request, and its completion is then never called.
class HttpTransfer {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    explicit HttpTransfer(HttpRequest request, Completion completion = {});
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Turns true in Network::Poll(), just before the completion is called.
    bool IsDone() const;
    // Empty until IsDone().
    const HttpResponse& Response() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// "name=value" with both parts percent-encoded.
std::string EncodeFormField(std::string_view name, std::string_view value);

}  // namespace tarvexo
