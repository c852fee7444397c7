/*
 * Moves raw bytes in and out of one buffer: a write replaces what lies at the position and extends
 * the buffer where it runs past the end. The position never exceeds the size, which replace and
 * substr need in order not to throw.
 */
#include "framework/net/codec/binary_memory_stream.h"

#include <algorithm>
#include <stdexcept>

namespace tarvexo {

void BinaryMemoryStream::SetPosition(std::size_t position) {
    position_ = std::min(position, bytes_.size());
}

void BinaryMemoryStream::WriteByteArray(std::string_view value) {
    bytes_.replace(position_, value.size(), value);
    position_ += value.size();
}

void BinaryMemoryStream::CombineByteArray(std::string_view value1, std::string_view value2) {
    WriteByteArray(value1);
    WriteByteArray(value2);
}

void BinaryMemoryStream::WriteUTF8String(std::string_view str) {
    if (!std::in_range<std::uint16_t>(str.size())) throw std::length_error("String out of range");
    WriteUShort(static_cast<std::uint16_t>(str.size()));
    WriteByteArray(str);
}

std::string BinaryMemoryStream::ReadBytes(std::size_t count) {
    std::string bytes = bytes_.substr(position_, count);
    // Advances by the bytes really there; the resize then pads the result with zeros.
    position_ += bytes.size();
    bytes.resize(count);
    return bytes;
}

}  // namespace tarvexo
