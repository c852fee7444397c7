// Bytes as readable text, "0A FF" or "10 255", and back. Bytes travel in std::string, so UTF-8 text needs no
// converting.
#pragma once

#include <string>
#include <string_view>

namespace tarvexo {

struct BytesUtil {
    static std::string Concat(std::string_view bytes1, std::string_view bytes2) {
        return std::string(bytes1).append(bytes2);
    }
    static std::string String2Bytes(std::string_view str) { return std::string(str); }
    static std::string Bytes2String(std::string_view bytes) { return std::string(bytes); }

    static std::string GetHexDesc(std::string_view bytes);
    static std::string GetByteDesc(std::string_view bytes);
    // Each number gives its low 8 bits. These throw for a piece that is no number.
    static std::string GetBytesByHexDesc(std::string_view desc);
    static std::string GetBytesByByteDesc(std::string_view desc);
};

}  // namespace tarvexo
