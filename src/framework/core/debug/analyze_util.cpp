/*
 * Helps a person chase a fault by logging the current stack, with or without the caller's place in
 * the source, or by opening search pages for an exception's message. The message is
 * percent-encoded before it is put into each page's address.
 */
#include "framework/core/debug/analyze_util.h"

#include <cctype>
#include <string>
#include <string_view>

#include "framework/core/app/deployment.h"
#include "framework/core/debug/log_util.h"
#include "runtime/engine/device.h"
#include "runtime/engine/stack_trace.h"

namespace tarvexo {
namespace {

constexpr int kSearchSites = 4;

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // ASCII letters and digits stay and every other byte becomes a percent sign and two hex
        // digits, so "a b" gives "a%20b". The test against 0x80 keeps the bytes of multi-byte
        // characters out of isalnum, whose answer depends on the locale.
        encoded +=
            byte < 0x80 && std::isalnum(byte) ? std::string(1, static_cast<char>(byte)) : Format("%{0:X2}", byte);
    }
    return encoded;
}

}  // namespace

void AnalyzeUtil::PrintExtractStackTrace() {
    LogUtil::LogFormat("[AnalyzeUtil]PrintExtractStackTrace:\n{0}", CurrentStackTrace());
}

void AnalyzeUtil::PrintCurrStackTrace(const std::source_location& caller) {
    LogUtil::LogFormat("[AnalyzeUtil]PrintCurrStackTrace:\n{0}",
                       Format("{0}\nFile: {1}\nMethod: {2}\nLine: {3}\nColumn: {4}", CurrentStackTrace(),
                              caller.file_name(), caller.function_name(), caller.line(), caller.column()));
}

void SearchUtil::ExceptionSearch(const std::exception& exception) {
    for (int site = 1; site <= kSearchSites; ++site) {
        const std::string address = Deployment::Current().PageUrl(Format("search{0}", site));
        if (!address.empty()) Device::OpenUrl(Format(address, PercentEncode(exception.what())));
    }
}

}  // namespace tarvexo
