/*
 * Covers the layers between a message and the bytes on the wire: the encrypted binary frame, the
 * masking of secrets in logged text, and the byte stream with its order conversion. Frames are
 * built by hand and compared with the codec's own output, so a change in layout fails even if both
 * directions still agree with each other.
 */
#include <gtest/gtest.h>

#include "framework/core/app/app_const.h"
#include "framework/core/util/encrypt_util.h"
#include "framework/net/codec/binary_memory_stream.h"
#include "framework/net/codec/json_encrypt_util.h"
#include "framework/net/codec/net_endian_util.h"
#include "framework/net/log_mask.h"
#include "runtime/io/crypto.h"

namespace tarvexo {
namespace {

using namespace std::string_literals;

TEST(BinaryFrameTest, IsACountThatMuchFillerAndTheCipherTextUnderTheConfiguredKey) {
    EncryptConst::AES_Key = "another key here";
    EncryptConst::AES_IVector = "and its  vector ";
    AppConst::PackageName = "com.pelmora.tarvexo";
    const std::string json = R"({"type":"C2S_heartbeat","data":null})";
    const std::string cipher = AesEncrypt(json, EncryptConst::AES_Key, EncryptConst::AES_IVector);

    EXPECT_EQ(JsonEncryptUtil::Decrypt("\0"s + cipher), json);
    // The first byte is 255 and 255 filler bytes follow, 256 in all. The count has to be read as
    // unsigned, or the cipher text would be looked for in the wrong place.
    EXPECT_EQ(JsonEncryptUtil::Decrypt(std::string(256, '\xff') + cipher), json);
    // One filler byte and then no cipher text gives an empty string, not an exception.
    EXPECT_EQ(JsonEncryptUtil::Decrypt("\x01x"), "");

    const std::string frame = JsonEncryptUtil::EncryptJsonProto("C2S_heartbeat", nullptr);
    EXPECT_EQ(frame[0], 32);
    // The cipher text starts at 33: one count byte plus 32 filler bytes.
    EXPECT_EQ(frame.substr(33), cipher);
}

TEST(MaskSecretsTest, HidesTheValueAndNothingElse) {
    // The masking works on raw text, so it has to cope with escaped quotes, a brace inside a
    // string, nested objects and text cut off in mid-value. Null and empty values stay visible, as
    // do "uid" used as a value and the longer key "guid".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"uid":"a\"b,}","n":1})", R"({"uid":"***","n":1})"},
        {R"({"l":[{"gift_code" : 12},{"gift_code":"X"}]})", R"({"l":[{"gift_code" : "***"},{"gift_code":"***"}]})"},
        {R"({"crypt_info":{"a":["}"],"b":2},"n":1})", R"({"crypt_info":"***","n":1})"},
        {R"({"firebase_token":"cut sho)", R"({"firebase_token":"***")"},
        {R"({"uid":null,"gift_code":"","name":"uid","guid":1})",
         R"({"uid":null,"gift_code":"","name":"uid","guid":1})"},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(MaskSecrets(text), masked);
}

TEST(ByteUtilitiesTest, ValuesKeepTheProcessorsOrderInAStreamAndTurnForTheNetwork) {
    BinaryMemoryStream stream;
    stream.WriteInt(NetEndianUtil::HostToNetworkOrder(0x01020304));
    stream.WriteULong(~0ull - 1);
    stream.WriteUTF8String("né");
    stream.WriteBool(true);
    // 65536 is one more than a 16-bit length can hold. The size check below shows that the refused
    // string left no bytes behind.
    EXPECT_THROW(stream.WriteUTF8String(std::string(65536, 'x')), std::length_error);
    EXPECT_TRUE(stream.Bytes().starts_with("\1\2\3\4"));
    // The string takes 5 bytes: a 2-byte length, one for n and two for é.
    EXPECT_EQ(stream.Bytes().size(), 4u + 8 + 5 + 1);

    stream.SetPosition(0);
    EXPECT_EQ(NetEndianUtil::NetworkToHostOrder(stream.ReadUInt()), 0x01020304u);
    EXPECT_EQ(stream.ReadULong(), ~0ull - 1);
    EXPECT_EQ(stream.ReadUTF8String(), "né");
    EXPECT_TRUE(stream.ReadBool());
    // The 18 bytes are used up by now, and a bool read at the end gives false.
    EXPECT_FALSE(stream.ReadBool());
}

}  // namespace
}  // namespace tarvexo
