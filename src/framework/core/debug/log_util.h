// How everything logs: "[ClassName]text". Information is behind one switch; warnings and errors are always written.
// Any thread may log.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "runtime/io/text_format.h"

namespace tarvexo {

class Json;

struct LogUtil {
    using Serializer = std::string (*)(const Json&);

    static void EnableLog(bool isEnableLog, Serializer serializeFunc);

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // The prefix, a line break and the object's text.
    static void LogObject(std::string_view prefix, const Json& obj);

    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if (IsEnableLog) Log(Format(format, args...));
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        LogWarning(Format(format, args...));
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogError(Format(format, args...));
    }

    static inline std::atomic<bool> IsEnableLog = true;
    static inline std::atomic<Serializer> SerializeFunc = nullptr;
};

}  // namespace tarvexo
