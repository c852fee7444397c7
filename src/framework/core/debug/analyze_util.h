// Aids for somebody chasing a fault.
#pragma once

#include <exception>
#include <source_location>

namespace tarvexo {

struct AnalyzeUtil {
    // Both log the stack as information; the second adds the caller's place in the source.
    static void PrintExtractStackTrace();
    static void PrintCurrStackTrace(const std::source_location& caller = std::source_location::current());
};

struct SearchUtil {
    // Opens a web search for the message on each of the deployment's pages "search1" to "search4", whose addresses
    // have "{0}" for the words. By default there are none, so that nothing leaves the machine.
    static void ExceptionSearch(const std::exception& exception);
};

}  // namespace tarvexo
