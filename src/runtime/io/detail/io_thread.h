// The thread that runs the sockets of one context. For web_socket.cpp and web_listener.cpp only.
#pragma once

#include "runtime/io/detail/web_stream.h"

#include <boost/asio/executor_work_guard.hpp>
#include <chrono>
#include <future>

namespace tarvexo::detail {

class IoThread {
public:
    explicit IoThread(asio::io_context& context) : context_(context), keepRunning_(context.get_executor()) {}

    void Start() {
        running_ = std::async(std::launch::async, [this]() noexcept { context_.run(); });
    }

    bool IsRunning() const { return running_.valid(); }

    // Waits for the work that is left. Links close within a few seconds; an operation that outlasts them all is
    // abandoned, so that it cannot keep the program from ending.
    void Finish() {
        keepRunning_.reset();
        if (running_.wait_for(kFinishLimit) == std::future_status::timeout) context_.stop();
        running_.get();
    }

private:
    static constexpr std::chrono::seconds kFinishLimit{10};

    asio::io_context& context_;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning_;
    std::future<void> running_;
};

}  // namespace tarvexo::detail
