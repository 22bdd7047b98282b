// Noticing the change of day, while the game runs and when it comes back from a pause.

#include "engine/base/Signal.h"
#include "framework/core/Core.h"
#include "framework/events/ObserverManager.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/clock/RandomController.h"
#include "player/clock/ServerTime.h"
#include "player/links/BattleLink.h"
#include "player/links/ScreenLink.h"
#include "player/record/UserDatas.h"
#include "player/rules/PatrolController.h"
#include "services/LocalPushController.h"
#include "ui/widgets/RedDotType.h"

namespace {

// The patrol and the event are refreshed when a counter, which gains one a second and two while online, reaches this.
constexpr int RefreshCount = 60;

}  // namespace

Routine UserDataManager::WatchDays() {
    int counter = 0;
    while (true) {
        co_await WaitSeconds(1);
        ++counter;
        if (!Utility::IsConnectNetwork(false)) {
            _connection = Connection::Offline;
            continue;
        }

        ++counter;
        if (_connection == Connection::Offline && BattleLink::IsLobby()) {
            Reconnect();
        } else if (_connection == Connection::Connected) {
            // The record can be a day behind although no boundary has passed: it was loaded while offline.
            if (ServerTime::IsEndToday() || UserData->IsDayResetDue()) {
                StartNewDay();
                counter = RefreshCount;
            }
            if (counter >= RefreshCount) {
                counter = 0;
                if (!PatrolCtr->IsFull()) PatrolCtr->Set();
                SetEvents();
            }
        }
    }
}

void UserDataManager::Reconnect() {
    _connection = Connection::Reconnecting;
    Core::Instance().ConnectNetwork(true, false, Owned(*this, [this] {
                                        _connection =
                                            ServerTime::IsConnectTime() ? Connection::Connected : Connection::Offline;
                                    }));
}

void UserDataManager::StartNewDay() {
    // A record that was loaded after midnight has had its reset already.
    if (UserData->LastLogoutTime == 0 || UserData->IsDayResetDue()) {
        UserData->DayReset(true);
        RndCtr->Reset();
    }
    ServerTime::NextDay();

    ObserverManager::Instance().OnEvent<eObserverType::Update_Patrol>();
    ScreenLink::RecheckRedDot(eRedDotType::SHOP);
    ScreenLink::RecheckRedDot(eRedDotType::ATTEND);
    if (const auto mission = CurMissionData()) {
        ObserverManager::Instance().OnEvent<eObserverType::Update_Mission>(false, mission);
    }
}

void UserDataManager::OnPause(bool isPause) {
    if (!UserData) return;
    if (isPause) return LocalPushCtr->Register();

    LocalPushCtr->Dispose();
    // A boundary that the running clock has passed is left to WatchDays.
    if (!ServerTime::IsEndToday() && UserData->DayReset(false)) ScreenLink::RecheckRedDot(eRedDotType::ATTEND);
    SetEvents();
    if (!PatrolCtr->IsFull()) {
        PatrolCtr->Set();
        ObserverManager::Instance().OnEvent<eObserverType::Update_Patrol>();
        ScreenLink::RecheckRedDot(eRedDotType::PATROL);
    }
    if (BattleLink::IsLobby() && PatrolCtr->IsFull() && !ScreenLink::IsPopupOnTop()) PatrolCtr->SetIsTodayShow(true);
    OpenPopups();
}
