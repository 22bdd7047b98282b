// The monkey: a player who does anything at all.

#include "battle/flow/PlayManager.h"
#include "drive/Screens.h"
#include "drive/Script.h"
#include "engine/host/Display.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/host/Random.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Widgets.h"
#include "framework/storage/StoredFields.h"
#include "player/UserDataManager.h"
#include "player/links/BattleLink.h"
#include "player/record/Records.h"
#include "ui/UIMono.h"

namespace {

constexpr int StepsBetweenTripsHome = 250;
// Each try at getting home runs for at least a quarter of a second, and a full second while a
// battle is on, so a battle has about 900 seconds to end.
constexpr int MaxStepsHome = 900;

// Has to hold before anything here reads UserData, which the functions below use without a test
// for null.
bool HasRecord() {
    return UserDataManager::IsLoad() && UserDataManager::Instance().UserData;
}

void ExpectSame(const std::string& json, const std::string& again, std::string_view when) {
    if (json == again) return;
    // Starts the excerpt 60 characters before the first difference. Raising the position to 60
    // before subtracting keeps the unsigned value from wrapping: a difference at 200 starts at
    // 140, one at 10 starts at 0. The start never passes the end of the shorter text, so both
    // substr calls are in range.
    const size_t from = std::max<size_t>(std::ranges::mismatch(json, again).in1 - json.begin(), 60) - 60;
    throw StepFailure(
        fmt::format("the record changes {}: {} against {}", when, json.substr(from, 120), again.substr(from, 120)));
}

/// What the player owns and has reached: the part of the record that neither the clock nor starting the game changes.
std::string Holdings() {
    const UserDataManager& user = UserDataManager::Instance();
    const UserDatas& record = *user.UserData;
    return fmt::format(
        "{} {} {} {} {} {} {} {} {} {}", user.Gear(), user.Cash(), record.GunLevel, Stored::ToJson(record.OwnWeapons),
        Stored::ToJson(record.OwnGuns), Stored::ToJson(record.OwnUnits), Stored::ToJson(record.OwnClipDatas),
        Stored::ToJson(record.OwnCostumes), Stored::ToJson(record.StageInfo), Stored::ToJson(record.PlayerSaveBox));
}

// Kept apart from Holdings because a restart may raise it, so it is compared with "less than" and
// not for equality.
float Gold() {
    const UserDatas& record = *UserDataManager::Instance().UserData;
    return record.StageGold + record.BossGold;
}

void CheckBalances(const UserDatas& record) {
    const auto check = [](float balance, std::string_view name) {
        // Written as a negation so that NaN fails as well; `balance < 0` would let it through.
        if (!(balance >= 0)) throw StepFailure(fmt::format("the balance of {} is {}", name, balance));
    };
    check(record.StageGold, "stage gold");
    check(record.BossGold, "boss gold");
    check(record.StagePlayData->CurValue, "stage energy");
    check(record.BossPlayData->CurValue, "boss energy");
    for (const auto& [type, balance] : record.OwnCost) check(balance, EnumName(type));
    for (const auto& weapon : record.OwnWeapons) check(weapon->StackCount, "a weapon's cards");
    for (const auto& survivor : record.OwnUnits) check(survivor->StackCount, "a survivor's cards");
    for (const auto& clip : record.OwnClipDatas) check(clip->StackCount, "a clip");
}

void CheckRecord() {
    if (!HasRecord()) return;
    const UserDatas& record = *UserDataManager::Instance().UserData;
    CheckBalances(record);
    // Writing, reading and writing again must give the same text. A field that is lost or altered
    // on the way shows up as a difference.
    const std::string json = Stored::ToJson(record.ForStorage());
    ExpectSame(json, Stored::ToJson(Stored::FromJson<std::shared_ptr<UserDatas>>(json)), "when it is read back");
}

// Plays at random through the session and checks the record after each step. Run acts, restarts
// the game if that made it quit, and now and then demands a way back to the lobby. Any StepFailure
// on the way is thrown again with the step and the last action, so actions call Note before they
// touch the game.
class Monkey {
public:
    // The rolls follow from the session's seed, so the same seed draws the same sequence.
    explicit Monkey(Session& session) : _session(session), _random(session.Options().seed ^ 0x6d6f6e6b6579) {}

    void Run(int steps) {
        for (int step = 1; step <= steps; ++step) {
            try {
                Act();
                RestartIfQuit();
                CheckRecord();
                // The last step goes home too: a run of 600 steps does so after 250, 500 and 600.
                if (step % StepsBetweenTripsHome == 0 || step == steps) GoHome();
            } catch (const StepFailure& failure) {
                throw StepFailure(fmt::format("step {}, after {}: {}", step, _lastAction, failure.what()));
            }
        }
    }

private:
    void Note(std::string action) {
        Log::Debug("monkey: {}", action);
        _lastAction = std::move(action);
    }

    void Act() {
        // The upper end is exclusive, so of 200 rolls 132 tap a button, 14 tap anywhere, 16 drag,
        // 14 press back, 16 wait, 7 jump the clock and 1 restarts.
        const int roll = _random.Range(0, 200);
        if (roll < 132) {
            TapButton();
        } else if (roll < 146) {
            Note("a tap anywhere");
            _session.finger.Tap(AnyPoint());
        } else if (roll < 162) {
            Note("a drag");
            const Vec2 from = AnyPoint(), to = AnyPoint();
            _session.finger.Drag(from, to, _random.Range(0.05f, 0.5f));
        } else if (roll < 176) {
            PressBack();
        } else if (roll < 192) {
            Note("a wait");
            _session.RunFor(_random.Range(0.5f, 4.0f));
        } else if (roll < 199) {
            // Rolls 192 to 195 jump with the game minimised, 196 to 198 with it running.
            JumpClock(roll < 196);
        } else {
            Note("a restart");
            Restart();
        }
        // Often so soon that the next step lands in the middle of what this one began.
        _session.RunFor(_random.Value() < 0.3f ? 0 : _random.Range(0.05f, 0.5f));
    }

    Vec2 AnyPoint() { return Vec2{_random.Value(), _random.Value()} * Display::Size(); }

    /// One of those that can be reached, by that name if there is one.
    void TapButton(std::string_view preferred = {}) {
        std::vector<std::pair<const Button*, Vec2>> reachable;
        for (const Button* button : Widgets::Get().LiveButtons()) {
            const auto point = Widgets::Get().FindPointOn(*button);
            if (!point) continue;
            // A reachable button of the preferred name throws out the ones found before it and
            // ends the search, so it is the only choice left. If there is none, any reachable
            // button may be picked.
            if (button->GetNode().Name() == preferred) reachable.clear();
            reachable.emplace_back(button, *point);
            if (button->GetNode().Name() == preferred) break;
        }
        if (reachable.empty()) return _session.RunFor(0.25);
        const auto [button, point] = reachable[_random.Range(0, static_cast<int>(reachable.size()))];
        // The name is noted before the tap, because the frames that the tap runs may destroy the
        // button.
        Note("a tap on " + button->GetNode().FullPath());
        _session.finger.Tap(point);
    }

    void PressBack() {
        Note("the back key");
        Input::Get().Post({Input::Kind::Back});
        _session.RunFrame();
    }

    void JumpClock(bool minimised) {
        // The exponent is drawn evenly, so short and long jumps are equally common: from 1 second
        // up to about 316,000, or some three and a half days.
        const float seconds = std::pow(10.0f, _random.Range(0.0f, 5.5f));
        Note(fmt::format("{:.0f} s{}", seconds, minimised ? " minimised" : " of the clock"));
        Host::Get().SetPaused(minimised);
        _session.Skip(seconds);
        Host::Get().SetPaused(false);
    }

    // A tap or the back key can make the game ask to quit; it is then restarted as a player would,
    // with the same checks on the record.
    void RestartIfQuit() {
        if (Host::Get().IsQuitRequested()) Restart();
    }

    void Restart() {
        const bool hadRecord = HasRecord();
        // The record learns of the car only when it is saved in the lobby.
        if (hadRecord && PlayManager::IsLoad() && PlayManager::Instance().IsLobby()) BattleLink::SaveBoxes();
        // Taken after the boxes are saved and before the game quits, so both sides of the
        // comparison include them.
        const std::string before = hadRecord ? Holdings() : "";
        const float goldBefore = hadRecord ? Gold() : 0;
        _session.Quit();
        _session.Start();
        if (!hadRecord) return;
        // The record may not be there right after the start, and Holdings would read through a
        // null pointer.
        _session.RunUntil(HasRecord, "the record to load");
        ExpectSame(before, Holdings(), "over a restart");
        // Gold that was still in the air is added by the save.
        if (Gold() < goldBefore) throw StepFailure(fmt::format("a restart leaves {} of {} gold", Gold(), goldBefore));
    }

    static bool IsCovered() {
        // The lobby can be open beneath a popup, so being home also requires that no screen on
        // either popup canvas is open.
        return std::ranges::any_of(OpenScreens(), [](eUIType type) {
            const eCanvasType canvas = OpenScreen(type)->CanvasType();
            return canvas == eCanvasType::Popup || canvas == eCanvasType::SystemPopup;
        });
    }

    void GoHome() {
        for (int step = 0; step < MaxStepsHome; ++step) {
            if (TakesTaps(eUIType::Lobby) && !IsCovered()) return;
            // A battle ends by itself; whatever else is in the way has to be closed.
            if (OpenScreen(eUIType::Battle) && !IsCovered()) {
                _session.RunFor(0.75);
            } else {
                // Every third try uses the back key and the others look for "Close". Where no such
                // button can be reached, TapButton presses any other, which can lead out of a
                // screen that has neither.
                step % 3 == 0 ? PressBack() : TapButton("Close");
            }
            _session.RunFor(0.25);
            // The back key may have asked the game to quit, and without a restart the lobby would
            // never come.
            RestartIfQuit();
        }
        throw StepFailure("the lobby cannot be reached from " + OpenScreenNames());
    }

    // Held by reference, so the session must outlive the monkey.
    Session& _session;
    RandomStream _random;
    std::string _lastAction;
};

// Takes the number of steps from the script, as in "monkey 500".
const RegisterCommand MonkeyCommand("monkey", [](Script& script, Arguments& arguments) {
    Monkey(script.session).Run(arguments.Take<int>());
});

}  // namespace
