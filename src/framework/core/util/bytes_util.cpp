/*
 * Writes bytes as numbers separated by spaces, and reads such text back. The hexadecimal and
 * decimal versions share one helper per direction and differ just in the pattern or radix they
 * pass.
 */
#include "framework/core/util/bytes_util.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "runtime/io/text.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

std::string Describe(std::string_view bytes, std::string_view pattern) {
    std::vector<std::string> numbers;
    // Read as unsigned, because a plain char may be signed and would turn byte 255 into -1.
    for (const unsigned char byte : bytes) numbers.push_back(FormatNumber(byte, pattern));
    return Join(numbers, " ");
}

std::string ReadDescription(std::string_view desc, int radix) {
    std::string bytes;
    if (desc.empty()) return bytes;
    for (const std::string& piece : Split(desc, ' ')) {
        const char* end = piece.data() + piece.size();
        std::int64_t number = 0;
        const auto [stop, error] = std::from_chars(piece.data(), end, number, radix);
        // from_chars stops at the first character that doesn't fit, so the end must be checked
        // too: "0xFF" reads as 0 and stops at the x.
        if (error != std::errc() || stop != end) throw std::invalid_argument(Format("\"{0}\" is not a number", piece));
        bytes += static_cast<char>(number);
    }
    return bytes;
}

}  // namespace

std::string BytesUtil::GetHexDesc(std::string_view bytes) {
    return Describe(bytes, "X2");
}

std::string BytesUtil::GetByteDesc(std::string_view bytes) {
    return Describe(bytes, "0");
}

std::string BytesUtil::GetBytesByHexDesc(std::string_view desc) {
    return ReadDescription(desc, 16);
}

std::string BytesUtil::GetBytesByByteDesc(std::string_view desc) {
    return ReadDescription(desc, 10);
}

}  // namespace tarvexo
