// The engine's log. Any thread may write; an entry goes to standard error and then to every listener on the writer's
// thread. No lock is held meanwhile, so a listener may itself log.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tarvexo {

enum class LogType { Error, Assert, Warning, Info, Exception };

struct LogEntry {
    LogType type = LogType::Info;
    std::string message;
    std::string stackTrace;  // empty for information and warnings

    bool IsFailure() const { return type != LogType::Info && type != LogType::Warning; }
};

struct Log {
    using Listener = std::function<void(const LogEntry&)>;
    // The listener is called for as long as this is held.
    using Subscription = std::shared_ptr<const Listener>;

    static void Write(LogType type, std::string_view message);
    static void Info(std::string_view message) { Write(LogType::Info, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Assert(std::string_view message) { Write(LogType::Assert, message); }
    // Writes the exception being handled as an exception entry. Only valid inside a catch block.
    static void CurrentException();

    [[nodiscard]] static Subscription Listen(Listener listener);

    // Told of an exception that escaped a thread, just before the process ends. Empty removes the hook.
    static void SetUnhandledExceptionHook(Listener hook);

    // What is copied to standard error. Listeners always get everything.
    enum class Echo { Nothing, Problems, Everything };
    static void SetEcho(Echo echo);
};

// The frame loop's catch-all, for the runtime's own calls into game code: logs what `callback` throws and goes on.
// Returns whether it ran to its end.
template <class Callback>
bool RunGuarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        Log::CurrentException();
        return false;
    }
}

}  // namespace tarvexo
