/*
 * Checks how the game sets its clock, parses dates and seeds its random streams. Clock restarts
 * the game against a loopback server with a canned reply, then runs frames until UtcNow is no
 * longer before FirstMidnight, which is how a clock that has been set shows. Serve therefore has
 * to come before ConnectAndWait. The Streams tests draw from the player's RandomController around
 * a load and a reset.
 */
#include "player/PlayerFixture.h"
#include "player/clock/RandomController.h"
#include "support/LoopbackServer.h"

namespace {

class Clock : public PlayerFixture {
protected:
    static constexpr DateTime DeviceTime = FirstMidnight + 9h;

    /// Starts a game whose time endpoint answers with `reply`.
    void Serve(std::string reply) {
        server.emplace(std::move(reply));
        data.Write("settings.json", fmt::format(R"({{"time_url": "{}"}})", server->Address()));
        RestartGame();
    }

    /// Frames of no length, so that only the server's answer can end the wait.
    void ConnectAndWait() {
        Routines::Start(Player(), ServerTime::Connect());
        // The limit is in real time, because frames of no length never advance the game's own
        // timeout.
        const auto limit = std::chrono::steady_clock::now() + 4s;
        while (ServerTime::UtcNow() < FirstMidnight && std::chrono::steady_clock::now() < limit) engine->RunFrame(0);
    }

    static bool IsAbout(DateTime time) { return std::chrono::abs(ServerTime::UtcNow() - time) < 2s; }

    std::optional<LoopbackServer> server;
};

TEST_F(Clock, TakesTheDateOfAnyAnswerAndRunsOn) {
    Serve("HTTP/1.1 404 Not Found\r\nDate: Tue, 01 Jan 2030 23:00:00 GMT\r\nContent-Length: 0\r\n\r\n");
    EXPECT_TRUE(ServerTime::IsEndToday());
    ConnectAndWait();

    EXPECT_TRUE(ServerTime::IsConnectTime());
    EXPECT_EQ(ServerTime::UtcNow(), *ParseDate("2030-01-01") + 23h);
    EXPECT_EQ(ServerTime::NextDayRemainTime(), 1h);
    // 23:00 plus 1h 1s is 00:00:01 of the next day, so the day that was current at the connect has
    // ended.
    Pass(1h + 1s);
    EXPECT_TRUE(ServerTime::IsEndToday());
}

TEST_F(Clock, FallsBackToTheDeviceWithoutADate) {
    Serve("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    ConnectAndWait();

    EXPECT_FALSE(ServerTime::IsConnectTime());
    EXPECT_TRUE(IsAbout(DeviceTime));
    EXPECT_THAT(log.TakeErrors(), HasSubstr("Failed_Connect_ServerTime"));
}

TEST_F(Clock, RunsFromTheDeviceAfterTheFirstAttemptTimesOut) {
    Serve("");
    Routines::Start(Player(), ServerTime::Connect());
    // The clock is still unset at 4.9 s and runs at 5.1 s, which puts the timeout of the first
    // attempt between the two.
    RunFor(4.9);
    EXPECT_LT(ServerTime::UtcNow(), FirstMidnight);
    RunFor(0.2);

    EXPECT_FALSE(ServerTime::IsConnectTime());
    EXPECT_TRUE(IsAbout(DeviceTime + 5s));
    EXPECT_FALSE(ServerTime::IsEndToday());
}

TEST(DateTime, CountsTicksFromYearOneAndParsesOnlyRealDates) {
    EXPECT_EQ(ToTicks(*ParseDate("1970-01-01")), 621355968000000000);
    EXPECT_EQ(FromTicks(std::numeric_limits<int64_t>::max()), MaxDateTime);
    for (const char* text : {"", "2027-02-29", "2027-3-01", "2027/03/01", "2027-03-01 ", "-027-03-01"}) {
        EXPECT_FALSE(ParseDate(text)) << text;
    }
}

using Streams = PlayerFixture;

TEST_F(Streams, RepeatAfterALoadUntilTheyAreReset) {
    const auto draw = [] {
        std::vector<int> draws(4);
        for (int& value : draws) value = Player().RndCtr->Range(0, 1'000'000, RandomController::EngraftStream);
        return draws;
    };
    const auto first = draw();
    EXPECT_NE(draw(), first);
    SaveAndReload();
    // A load takes the stream back to its seed, not to the position it had reached, so the same
    // four values come again.
    EXPECT_EQ(draw(), first);
    Player().RndCtr->Reset();
    EXPECT_NE(draw(), first);
}

TEST_F(Streams, HaveSeedsForShopGachasAndForWhatWasDrawn) {
    tables->Load<GachaTableData>("ID,IsShop\n61,true\n62,false");
    RandomController& random = *Player().RndCtr;
    random.Reset();
    EXPECT_EQ(random.GetProbability(std::array{0, 0, 0, 10000, 0, 0}, RandomController::SharedStream), 3);
    EXPECT_EQ(random.GetProbability(std::array{0, 0}, 99), -1);
    EXPECT_EQ(random.GetProbability(std::array{0, 1}, 63), 1);

    using testing::Key;
    // Gacha 62 is not a shop gacha and gets no seed. Stream 99 had only zero weights, so nothing
    // was drawn and no key was added, while the draw on 63 created its seed.
    EXPECT_THAT(Record().RndData->RndValues, ElementsAre(Key(61), Key(1), Key(2), Key(3), Key(63)));
}

}  // namespace
