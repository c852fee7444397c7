#include "server/service/envelope.h"

#include "game/app/protocol/records/ws_net_msg.h"
#include "runtime/io/crypto.h"

namespace tarvexo::server {

bool Envelope::IsBinary() const {
    return type == WSNetMsg::S2C_reg_login || type == WSNetMsg::S2C_info || type == WSNetMsg::S2C_push_gift_card_info;
}

std::string Envelope::ToText() const {
    // Put round the data in place, as the data may be large.
    std::string text = data.Dump();
    text.insert(0, R"({"type":)" + Json(type).Dump() + R"(,"err":)" + Json(err).Dump() + R"(,"data":)");
    text += '}';
    return text;
}

std::string Envelope::ToBinary(const CipherSettings& cipher) const {
    // The reader skips the filler unseen, so the name serves as well as anything.
    return static_cast<char>(type.size()) + type + AesEncrypt(ToText(), cipher.key, cipher.vector);
}

}  // namespace tarvexo::server
