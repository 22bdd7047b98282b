#pragma once

#include <chrono>

#include "framework/core/Core.h"
#include "platform/Providers.h"
#include "player/UserDataManager.h"
#include "player/record/UserDatas.h"
#include "services/MyAnalytics.h"
#include "support/GameFixture.h"

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The managers on the shipped tables, without screens. It is 09:00 on 1 March 2027.
class ServicesFixture : public GameFixture {
protected:
    ~ServicesFixture() override {
        EndGame();
        Log::SetVerbose(false);
    }

    /// Starts as the entry scene does: the network first, then the player's record.
    void Start() {
        StartManagers();
        bool isDone = false;
        Core::Instance().ConnectNetwork(false, false, [&] { isDone = true; });
        RunUntil([&] { return isDone; }, 600);
        User().LoadUserData();
        RunFrames(5);
    }

    void Pass(std::chrono::seconds time) { engine->Idle(time.count()); }
    /// Puts a remote configuration in the place of the shipped one.
    void Publish(std::string_view json) { data.Write("remote_config.json", json); }
    std::string SentEvents() const { return ReadFile(data.Root() / "analytics.jsonl").value_or(""); }

    static UserDataManager& User() { return UserDataManager::Instance(); }
    static MyAnalytics& Remote() { return *Core::Instance().Analytics; }
};
