// The server over real sockets, on the shipped tables: embedded, and as its own program.
#include "server/local_server.h"

#include <fcntl.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <utility>

#include "runtime/io/crypto.h"
#include "runtime/io/files.h"
#include "runtime/io/http_client.h"
#include "runtime/io/network.h"
#include "runtime/io/web_socket.h"
#include "server/service/bundle.h"
#include "server/service/game_service.h"
#include "support/child_process.h"
#include "support/server_program.h"
#include "support/table_overrides.h"
#include "support/test_certificate.h"

namespace tarvexo::server {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr std::chrono::minutes kPatience{2};

void Settle() {
    ASSERT_TRUE(Network::Settle(kPatience));
    Network::Poll();
}

std::string Decrypt(std::string_view bytes) {
    const CipherSettings cipher = DefaultCipher();
    return AesDecrypt(bytes, cipher.key, cipher.vector).c_str();
}

HttpResponse Get(const std::string& url) {
    const HttpTransfer transfer({.url = url});
    Settle();
    return transfer.Response();
}

int InheritableSockets() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        if (entry.is_socket() && !(fcntl(std::stoi(entry.path().filename()), F_GETFD) & FD_CLOEXEC)) ++count;
    }
    return count;
}

class Client {
public:
    // `key` is what an embedded server asks of its clients.
    explicit Client(const std::string& base, const std::string& key = {}, const std::string& path = "/8006/")
        : socket(base + path,
                 {.onText = [this](const std::string& text) { inbox_.push_back(Json::Parse(text)); },
                  .onBinary = [this](const std::string& frame) { OnBinary(frame); },
                  .onClose = [this](CloseCode code, const std::string&) { closedWith = code; }},
                 key) {
        socket.Connect(kPatience);
        Settle();
    }

    // The last message that has come since the previous call; null when there is none.
    Json Latest() {
        Settle();
        const std::vector<Json> messages = std::exchange(inbox_, {});
        return messages.empty() ? Json() : messages.back();
    }

    Json SendText(std::string text) {
        socket.SendText(std::move(text));
        return Latest();
    }

    Json Send(const std::string& name, const std::string& json = "{}") {
        return SendText(R"({"type":"C2S_)" + name + R"(","data":)" + json + "}");
    }

    Json LogIn(const Json& uid = {}) {
        return Send("reg_login", R"({"crypt_info":{"uid":)" + uid.Dump() + "}}")["data"];
    }

    WebSocket socket;
    std::optional<CloseCode> closedWith;
    int binaryFrames = 0;

private:
    void OnBinary(const std::string& frame) {
        ++binaryFrames;
        inbox_.push_back(Json::Parse(Decrypt(frame.substr(1 + static_cast<unsigned char>(frame.at(0))))));
    }

    std::vector<Json> inbox_;
};

class LocalServerTest : public testing::Test {
protected:
    // Returns the address that the program prints.
    std::string Launch(std::vector<std::string> arguments = {}) {
        program.emplace(options.databaseFile, std::move(arguments));
        return program->Url();
    }

    TempFolder folder;
    ServerOptions options = ServerOptions::Embedded(folder / "data" / "server.db");
    std::optional<ServerProgram> program;
};

TEST_F(LocalServerTest, AnswersOnThreeAddressesAndMakesNoAccountBeforeALogin) {
    options.clock = [] { return 1'800'000'000; };
    LocalServer server(options);
    const std::vector<std::string> urls = server.Urls();
    ASSERT_EQ(std::set(urls.begin(), urls.end()).size(), 3u);
    const std::string& key = server.AccessKey();
    Client first(urls[0], key), second(urls[1], key, "/8066/"), third(urls[2], key), lost(urls[0], key, "/other/");
    EXPECT_TRUE(first.socket.IsOpen() && second.socket.IsOpen() && third.socket.IsOpen());
    EXPECT_FALSE(lost.socket.IsOpen());
    // Another program on the machine knows the address but not the key, which is new at each start.
    EXPECT_FALSE(Client(urls[0]).socket.IsOpen());
    EXPECT_FALSE(Client(urls[0], std::string(key.size(), '0')).socket.IsOpen());
    EXPECT_NE(LocalServer(ServerOptions::Embedded(":memory:")).AccessKey(), key);

    EXPECT_EQ(second.LogIn()["login_cnt"], 1);
    EXPECT_EQ(second.Send("heartbeat")["data"]["time"], 1'800'000'000);
    EXPECT_EQ(second.binaryFrames, 1);
    server.WithStore([](Store& store) { EXPECT_EQ(store.Accounts().size(), 1u); });
    EXPECT_EQ(std::filesystem::status(options.databaseFile).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(LocalServerTest, LeavesNoSocketToAProgramThatTheGameStarts) {
    const int before = InheritableSockets();
    LocalServer server(options);
    Client client(server.Urls()[0], server.AccessKey());
    ASSERT_TRUE(client.socket.IsOpen());
    EXPECT_EQ(InheritableSockets(), before);
}

TEST_F(LocalServerTest, FlipsTheGiftSwitchOfAConnectedPlayerAndDropsLinks) {
    options.giftSwitch = false;
    LocalServer server(options);
    Client client(server.Urls()[0], server.AccessKey());
    EXPECT_EQ(client.LogIn()["basic"]["gifts_switch"], false);
    client.Send("info");

    server.SetGiftSwitchForAll(true);
    Network::ExpectUnaskedFrames();
    EXPECT_EQ(client.Latest()["data"]["basic"]["gifts_switch"], true);
    EXPECT_EQ(Client(server.Urls()[0], server.AccessKey()).LogIn()["basic"]["gifts_switch"], true);

    server.DropConnections();
    Network::ExpectUnaskedFrames();
    Settle();
    EXPECT_EQ(client.closedWith, CloseCode::Abnormal);
}

TEST_F(LocalServerTest, ServesTheTablesThatItPlaysBy) {
    TableOverrides tables;
    tables.SetConstant("AppCommon", "InviteReward", 77);
    options.tablesFolder = tables.Folder();
    LocalServer server(options);
    const Json login = Client(server.Urls()[0], server.AccessKey()).LogIn();
    EXPECT_EQ(login["conf"]["invite"]["credit"], 77);

    const std::string url = login["game_settings_url"].AsString();
    EXPECT_THAT(url, testing::EndsWith("/20210416144724.json"));
    const Json bundle = Json::Parse(Decrypt(Base64Decode(Get(url).body).value()));
    EXPECT_EQ(bundle["AppCommon"][0]["staticValue"], 77);
    EXPECT_EQ(bundle["Level"], ShippedTable("Level"));
    EXPECT_EQ(Get(url.substr(0, url.find(kBundlePath)) + "/server.db").status, 404);

    server.SetLoginPolicy({.publishedBundleFile = folder / "next"});
    EXPECT_EQ(Get(url).status, 404);
    WriteFileAtomic(folder / "next", "junk");
    EXPECT_EQ(Get(url).body, "junk");
}

TEST_F(LocalServerTest, RefusesBadFramesAndKeepsServing) {
    const std::string url = Launch();
    Client client(url);
    const auto expectError = [](const Json& message) { EXPECT_NE(message["err"].AsString(), ""); };
    expectError(client.Send("update_credit", R"({"change":5})"));
    const Json uid = client.LogIn()["uid"];
    client.Send("update_credit", R"({"change":7})");

    expectError(client.SendText("{junk"));
    expectError(client.Send("preferences", R"({"a":")" + std::string(GameService::kMaxRequestBytes, 'x') + R"("})"));
    expectError(client.Send("update_spec_coin", R"({"change":1e999})"));
    expectError(client.Send("update_credit", R"({"change":-8})"));
    client.socket.SendBinary(R"({"type":"C2S_update_credit","data":{"change":1}})");
    expectError(client.Latest());

    client.SendText(std::string(20 << 20, ' '));
    EXPECT_TRUE(client.closedWith.has_value());

    const Json login = Client(url).LogIn(uid);
    EXPECT_EQ(login["basic"]["credit"], 7);
    EXPECT_EQ(login["basic"]["SPEC_COIN"]["PP"], 0);
    EXPECT_EQ(login["preferences"].Size(), 0u);
    EXPECT_EQ(program->Log(), "");
}

TEST_F(LocalServerTest, LosesNothingThatItAnsweredWhenKilled) {
    Json uid;
    for (int run = 0; run < 4; ++run) {
        Client client(Launch());
        const Json login = client.LogIn(uid);
        uid = login["uid"];
        EXPECT_EQ(login["login_cnt"], run + 1);
        EXPECT_EQ(login["basic"]["credit"], run * 10);
        EXPECT_EQ(login["preferences"]["level"], run == 0 ? Json() : Json(run));

        client.Send("preferences", R"({"level":)" + std::to_string(run + 1) + "}");
        EXPECT_EQ(client.Send("update_credit", R"({"change":10})")["err"], "");
        program->Kill();
    }
}

TEST_F(LocalServerTest, SpeaksOnlyTlsWhenGivenACertificate) {
    const TestCertificate certificate;
    const std::string url =
        Launch({"--cert", certificate.CertificateFile(), "--key", certificate.KeyFile(), "--gift-switch", "off"});
    ASSERT_THAT(url, StartsWith("wss://127.0.0.1:"));
    EXPECT_FALSE(Client(url).socket.IsOpen()) << "the certificate is not trusted yet";
    EXPECT_FALSE(Client("ws" + url.substr(url.find(':'))).socket.IsOpen());

    Network::TrustCertificateFile(certificate.CertificateFile());
    const Json login = Client(url).LogIn();
    EXPECT_EQ(login["basic"]["gifts_switch"], false);
    EXPECT_THAT(login["game_settings_url"].AsString(), StartsWith("https://"));
    EXPECT_TRUE(Get(login["game_settings_url"].AsString()).IsOk());
    Network::TrustCertificateFile("");
}

TEST_F(LocalServerTest, SaysInOneLineWhyItCannotStart) {
    const std::string junk = folder / "junk";
    const std::string database = options.databaseFile;
    WriteFileAtomic(junk, std::string(200, '?'));
    const TestCertificate mine, theirs;
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string cause;
    } cases[] = {
        {{}, 2, "--db"},
        {{"--db", database, "--port", "70000"}, 2, "--port"},
        {{"--db", database, "--gift-switch", "maybe"}, 2, "--gift-switch"},
        {{"--db", database, "--cert", junk}, 2, "--key"},
        {{"--db", junk, "--port", "0"}, 1, junk},
        {{"--db", database, "--port", "0", "--bundle", junk}, 1, junk},
        {{"--db", database, "--port", "0", "--cert", junk, "--key", junk}, 1, junk},
        {{"--db", database, "--port", "0", "--cert", mine.CertificateFile(), "--key", theirs.KeyFile()},
         1,
         theirs.KeyFile()},
    };
    for (const auto& [arguments, exitCode, cause] : cases) {
        std::filesystem::remove(folder / "log");
        EXPECT_EQ(ChildProcess("tarvexo-server", arguments, folder / "log").Finish(), exitCode) << cause;
        const std::string log = ReadFile(folder / "log");
        EXPECT_THAT(log, HasSubstr(cause));
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    }
    EXPECT_FALSE(std::filesystem::exists(database)) << "made before the server knew that it could not start";
}

}  // namespace
}  // namespace tarvexo::server
