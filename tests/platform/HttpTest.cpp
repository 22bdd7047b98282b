/*
 * Sends requests to loopback servers built with a fixed answer, and checks the result, status,
 * body and date that come back. Requests go through the fixture's Fetch, which polls until the
 * request is done and leaves the number of polls behind, so a test can tell a request that was
 * answered at once from one that took time.
 */
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/TempFolder.h"
#include "platform/Http.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using Result = HttpResponse::Result;

constexpr int64_t DeviceTime = 1'709'251'199;  // 2024-02-29 23:59:59

class HttpTest : public testing::Test {
protected:
    HttpResponse Fetch(const std::string& address, std::chrono::milliseconds timeLimit = 20s) {
        const auto request = http.Send(address, timeLimit);
        // Counts the calls of IsDone, so a request that is already done when first asked leaves 1.
        for (polls = 1; !request->IsDone(); ++polls) std::this_thread::sleep_for(1ms);
        return request->Response();
    }

    Http http{[] { return DeviceTime; }};
    int polls = 0;
};

TEST_F(HttpTest, ReadsTheAnswerWhateverItsStatus) {
    const LoopbackServer server(
        "HTTP/1.1 404 Not Found\r\nDATE: Sun, 06 Nov 1994 08:49:37 GMT\r\nContent-Length: 4\r\n\r\ngone");
    const HttpResponse response = Fetch(server.Address());
    EXPECT_EQ(response.result, Result::Answered);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "gone");
    // The server spells the header "DATE", so this also needs a lookup that ignores case.
    EXPECT_EQ(response.Date(), 784'111'777);
}

TEST_F(HttpTest, TakesNoHeaderFromARedirect) {
    const LoopbackServer target("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    const LoopbackServer redirect("HTTP/1.1 302 Found\r\nDate: Sun, 06 Nov 1994 08:49:37 GMT\r\nLocation: " +
                                  target.Address() + "\r\nContent-Length: 0\r\n\r\n");
    const HttpResponse response = Fetch(redirect.Address());
    EXPECT_EQ(response.body, "ok");
    EXPECT_EQ(response.Date(), std::nullopt);
}

TEST_F(HttpTest, GivesUpOnASilentServerWithoutBlocking) {
    const LoopbackServer server("");
    EXPECT_EQ(Fetch(server.Address(), 400ms).result, Result::TimedOut);
    // At about 1 ms a poll, 400 ms leave room for many; a Send that blocked until the limit would
    // leave one.
    EXPECT_GT(polls, 3);
}

TEST_F(HttpTest, FailsOnWhatItCannotOrMustNotFetch) {
    const TempFolder folder;
    // One byte over the limit, with no Content-Length to announce it.
    const LoopbackServer flood("HTTP/1.1 200 OK\r\n\r\n" + std::string(Http::MaxBodySize + 1, 'x'));
    // The server is a temporary, gone at the end of this statement.
    const std::string closedPort = LoopbackServer("").Address();
    const std::string file = "file://" + folder.Write("secret", "x").string();

    for (const std::string& address : {closedPort, file, flood.Address(), std::string()}) {
        EXPECT_EQ(Fetch(address).result, Result::Failed) << address;
    }
}

TEST_F(HttpTest, AnswersTheLocalAddressFromTheDeviceClockUnlessOffline) {
    EXPECT_TRUE(http.IsReachable("local:"));
    EXPECT_EQ(Fetch("local:").Date(), DeviceTime);
    EXPECT_EQ(polls, 1);

    http.SetOffline(true);
    EXPECT_FALSE(http.IsReachable("local:"));
    EXPECT_EQ(Fetch("local:").result, Result::Failed);
}

}  // namespace
