/*
 * Exercises the HTTP client against local servers and raw sockets, over good answers, TLS,
 * redirects, faults and abandoned transfers. A transfer does its work in the background,
 * Network::Settle waits for that work, and only Network::Poll hands over the result. Trust and the
 * online switch are set on Network and not on a request, so they affect the transfers that follow.
 */
#include "runtime/io/http_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <thread>

#include "runtime/io/files.h"
#include "runtime/io/network.h"
#include "support/loopback_server.h"
#include "support/test_certificate.h"

namespace tarvexo {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;

// Holds every request to the same order: nothing is done until Poll, even when the URL is refused
// outright.
HttpResponse Fetch(HttpRequest request) {
    const HttpTransfer transfer(std::move(request));
    EXPECT_TRUE(Network::Settle());
    EXPECT_FALSE(transfer.IsDone());
    Network::Poll();
    EXPECT_TRUE(transfer.IsDone());
    return transfer.Response();
}

// What a client makes of a server that answers with exactly these bytes and hangs up.
HttpResponse FetchRawReply(const std::string& reply) {
    const RefusingPort port;
    // Listening before the thread starts means that the client cannot be turned away, even if
    // accept is called late.
    listen(port.Descriptor(), 1);
    // Declared after the port, so the thread is joined before the port goes away.
    const std::jthread server([&] {
        const int peer = accept(port.Descriptor(), nullptr, nullptr);
        std::string request;
        // Reads up to the blank line that ends the headers. Closing a socket with unread data can
        // reset the connection and lose the reply.
        for (char c = 0; !request.ends_with("\r\n\r\n") && read(peer, &c, 1) == 1;) request += c;
        // MSG_NOSIGNAL turns a client that has already hung up into an error instead of a signal
        // that ends the process.
        send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(peer);
    });
    return Fetch({port.Url("http")});
}

TEST(HttpClientTest, GetsAndPosts) {
    LoopbackServer server;
    // The s suffix keeps the zero byte, where a plain literal would be cut to "a".
    server.Serve("/file?v=1", "a\0b"s);

    const HttpResponse got = Fetch({server.Url("http", "/file?v=1")});
    EXPECT_TRUE(got.IsOk());
    EXPECT_EQ(got.body, "a\0b"s);

    // A form makes the request a POST. The empty name leaves a bare equals sign, and the space
    // becomes %20, not a plus.
    const HttpResponse missing = Fetch({.url = server.Url("http", "/form"), .form = EncodeFormField("", "é &=")});
    EXPECT_TRUE(missing.Failed());
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "no such file");
    EXPECT_EQ(server.Requests().back().method, "POST");
    EXPECT_EQ(server.Requests().back().body, "=%C3%A9%20%26%3D");
}

TEST(HttpClientTest, TlsNeedsATrustedCertificate) {
    const TestCertificate certificate;
    LoopbackServer server(certificate.ListenerOptions());
    server.Serve("/", "hello");

    // Must come before the certificate is trusted, or the request would succeed.
    EXPECT_THAT(Fetch({server.Url("https")}).error, HasSubstr("certificate"));
    Network::TrustCertificateFile(certificate.CertificateFile());
    EXPECT_EQ(Fetch({server.Url("https")}).body, "hello");
}

TEST(HttpClientTest, SpeaksNothingButHttpEvenWhenRedirected) {
    const TempFolder folder;
    WriteFileAtomic(folder / "private.txt", "private");
    const std::string localFile = "file://" + (folder / "private.txt").string();
    LoopbackServer server;
    server.Serve("/", "public");
    const auto redirect = [](const std::string& url) {
        return FetchRawReply("HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + url + "\r\n\r\n");
    };

    // Shows that redirects are followed, so the refusals below are due to the scheme they lead to.
    EXPECT_EQ(redirect(server.Url("http")).body, "public");
    for (const HttpResponse& response : {redirect(localFile), Fetch({localFile}), Fetch({server.Url("ftp")}),
                                         Fetch({server.Url("").substr(3)}), Fetch({""})}) {
        EXPECT_TRUE(response.Failed());
        EXPECT_EQ(response.body, "");
    }
}

TEST(HttpClientTest, NetworkFaultsAreErrors) {
    LoopbackServer server({.maxMessageBytes = 10});
    server.Serve("/", "twelve bytes");
    const RefusingPort refusing;
    const RefusingPort silent;
    // The system completes connections to a listening port, but nobody accepts or answers here, so
    // the client can only time out.
    listen(silent.Descriptor(), 1);

    EXPECT_TRUE(Fetch({refusing.Url("http")}).Failed());
    EXPECT_THAT(Fetch({silent.Url("http"), 20ms}).error, HasSubstr("timed out"));
    EXPECT_FALSE(FetchRawReply("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\ncut short").IsOk());
    // The body has 12 bytes, one more than allowed. The 11-byte form below is likewise one over
    // the server's limit of 10.
    EXPECT_THAT(Fetch({.url = server.Url("http"), .maxBodyBytes = 11}).error, HasSubstr("longer than 11"));
    EXPECT_EQ(Fetch({.url = server.Url("http"), .form = std::string(11, 'x')}).status, 413);

    Network::SetOnline(false);
    EXPECT_TRUE(Fetch({server.Url("http")}).Failed());
    // Puts the switch back, so that later transfers can go out.
    Network::SetOnline(true);
    EXPECT_TRUE(Fetch({server.Url("http")}).IsOk());
}

TEST(HttpClientTest, AnAbandonedTransferNeverCompletes) {
    LoopbackServer server;
    const RefusingPort silent;
    listen(silent.Descriptor(), 1);
    int completions = 0;
    const auto count = [&](const HttpResponse&) { ++completions; };

    std::optional<HttpTransfer> answered(std::in_place, HttpRequest{server.Url("http")}, count);
    ASSERT_TRUE(Network::Settle());
    std::optional<HttpTransfer> hanging(std::in_place, HttpRequest{silent.Url("http")}, count);
    // One transfer has its answer waiting for Poll and the other is still under way. Destroying
    // either must drop its completion.
    answered.reset();
    hanging.reset();
    // Succeeds only if the destroyed transfer to the silent port no longer counts as pending work.
    ASSERT_TRUE(Network::Settle());
    Network::Poll();

    EXPECT_EQ(completions, 0);
}

TEST(HttpClientTest, EventsBehindAThrowingCompletionWaitForTheNextPoll) {
    LoopbackServer server;
    const HttpTransfer throwing({server.Url("http")}, [](const HttpResponse&) { throw std::runtime_error("oops"); });
    const HttpTransfer behind({server.Url("http")});
    ASSERT_TRUE(Network::Settle());

    EXPECT_THROW(Network::Poll(), std::runtime_error);
    EXPECT_FALSE(behind.IsDone());
    // The exception left Poll early, yet the second result was kept and arrives now.
    Network::Poll();
    EXPECT_TRUE(behind.IsDone());
}

}  // namespace
}  // namespace tarvexo
