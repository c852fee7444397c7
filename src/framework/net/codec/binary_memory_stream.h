// Typed values on a growable run of bytes, in the processor's byte order. Reading and writing share one position;
// whatever a read asks for beyond the end counts as zero bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace tarvexo {

class BinaryMemoryStream {
public:
    explicit BinaryMemoryStream(std::string buffer = {}) : bytes_(std::move(buffer)) {}

    const std::string& Bytes() const { return bytes_; }
    std::size_t Position() const { return position_; }
    // Stops at the end.
    void SetPosition(std::size_t position);

    void WriteByteArray(std::string_view value);
    void CombineByteArray(std::string_view value1, std::string_view value2);
    void WriteShort(std::int16_t value) { WriteValue(value); }
    void WriteUShort(std::uint16_t value) { WriteValue(value); }
    void WriteInt(std::int32_t value) { WriteValue(value); }
    void WriteUInt(std::uint32_t value) { WriteValue(value); }
    void WriteLong(std::int64_t value) { WriteValue(value); }
    void WriteULong(std::uint64_t value) { WriteValue(value); }
    void WriteFloat(float value) { WriteValue(value); }
    void WriteDouble(double value) { WriteValue(value); }
    void WriteBool(bool value) { WriteValue<std::uint8_t>(value ? 1 : 0); }
    // A 16-bit count, then the bytes. Throws, writing nothing, for a text too long for that count.
    void WriteUTF8String(std::string_view str);

    std::int16_t ReadShort() { return ReadValue<std::int16_t>(); }
    std::uint16_t ReadUShort() { return ReadValue<std::uint16_t>(); }
    std::int32_t ReadInt() { return ReadValue<std::int32_t>(); }
    std::uint32_t ReadUInt() { return ReadValue<std::uint32_t>(); }
    std::int64_t ReadLong() { return ReadValue<std::int64_t>(); }
    std::uint64_t ReadULong() { return ReadValue<std::uint64_t>(); }
    float ReadFloat() { return ReadValue<float>(); }
    double ReadDouble() { return ReadValue<double>(); }
    bool ReadBool() { return ReadValue<std::uint8_t>() == 1; }
    std::string ReadUTF8String() { return ReadBytes(ReadUShort()); }

private:
    template <class T>
    void WriteValue(T value) {
        WriteByteArray({reinterpret_cast<const char*>(&value), sizeof value});
    }

    template <class T>
    T ReadValue() {
        T value;
        std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::string ReadBytes(std::size_t count);

    std::string bytes_;
    std::size_t position_ = 0;
};

}  // namespace tarvexo
