// The plain player: buys sensibly, uses its skills in turn, claims what is free, and takes no ad offers.

#include "battle/flow/PlayManager.h"
#include "drive/Errands.h"
#include "drive/NodePath.h"
#include "drive/Screens.h"
#include "drive/Script.h"
#include "engine/time/Time.h"
#include "engine/widgets/Widgets.h"
#include "framework/scenes/SceneLoadManager.h"
#include "player/UserDataManager.h"
#include "player/record/BattlePlayData.h"
#include "player/stats/BossStageInfoData.h"
#include "player/stats/PlayerCarInfo.h"
#include "player/stats/StageInfoData.h"
#include "player/stats/UserWeaponData.h"
#include "screens/lobby/UILobby.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/hud/UIWeaponGroupSlot.h"
#include "ui/lists/UIBaseSlot.h"
#include "ui/widgets/UIButton.h"

namespace {

// One decision makes at most one tap; this much time then passes before the screens are looked at
// again.
constexpr double StepSeconds = 0.25;
constexpr int MaxAttempts = 60;  // at one stage
// Bounds PlayUntil as a whole, whereas the limit in Clear starts afresh whenever a battle begins
// or ends.
constexpr double MaxSearchSeconds = 3600;

// A candidate of NextPurchase. The button may be null or hidden; such entries are erased before
// the cheapest is picked.
struct Purchase {
    Node* button = nullptr;
    int price = 0;
};

bool IsShowing(const Node* node) {
    return node && node->IsActiveInScene();
}

/// The number of the stage, or of the boss, that the player has reached.
int Reached(eSceneType mode) {
    // Stands in until a record is loaded. If the record then holds another number, the loop in
    // Clear ends and the command decides whether to go on.
    if (!UserDataManager::IsLoad() || !UserDataManager::Instance().UserData) return 1;
    const UserDataManager& user = UserDataManager::Instance();
    return mode == eSceneType::Boss ? user.BossStageInfo()->RealDiffculty : user.StageInfo()->RealStageClearCount;
}

class PlainPlayer {
public:
    explicit PlainPlayer(Session& session) : _session(session) {}

    /// Ends as the stage's last barrack, or the boss, falls.
    void Clear(eSceneType mode) {
        // Besides naming the goal, this lets NextRoute hand out routes; Dismiss and PlayUntil
        // leave it unset.
        _mode = mode;
        const int number = Reached(mode);
        const std::string name = fmt::format("{} {}", mode == eSceneType::Boss ? "boss" : "stage", number);
        int attempts = 0;
        double battleSeconds = 0, longest = 0, lastChange = Time::Real();
        bool wasFighting = false;
        // A battle that ends without moving the number on is simply followed by another attempt.
        while (Reached(mode) == number) {
            const bool isFighting = PlayManager::IsLoad() && PlayManager::Instance().IsPlay();
            const double now = Time::Real();
            // The start and the end of a battle both restart the clock of the stuck check.
            if (isFighting != wasFighting) {
                lastChange = now;
                _errands.Reset();
            }
            // Counted as a battle starts, so 60 battles may be fought and the start of the 61st
            // throws.
            if (isFighting && !wasFighting && ++attempts > MaxAttempts) {
                throw StepFailure(fmt::format("{} stands after {} attempts", name, MaxAttempts));
            }
            // Holds inside a battle as well as between two: neither may last longer than
            // MaxWaitSeconds.
            if (now - lastChange > Session::MaxWaitSeconds) throw StepFailure("stuck at " + OpenScreenNames());
            wasFighting = isFighting;

            Act();
            _session.RunFor(StepSeconds);
            if (!isFighting) continue;
            // The time was read before Act, so this adds what the whole step took. Steps begun
            // outside a battle were skipped above.
            battleSeconds += Time::Real() - now;
            longest = std::max(longest, Time::Real() - lastChange);
        }
        fmt::print("{} attempts {} seconds {:.0f}\nlongest battle {:.0f}\n", name, attempts, battleSeconds, longest);
    }

    // Act plays on along the way, so popups are answered and battles fought. With no mode set, the
    // lobby goes straight to buying and starting.
    void PlayUntil(eUIType screen) {
        const double deadline = Time::Real() + MaxSearchSeconds;
        while (!TakesTaps(screen)) {
            if (Time::Real() > deadline) throw StepFailure("it never came; open are: " + OpenScreenNames());
            Act();
            _session.RunFor(StepSeconds);
        }
    }

    /// Closes popups until the lobby has been free of them for a moment.
    void Dismiss() {
        const double deadline = Time::Real() + Session::MaxWaitSeconds;
        // Whatever else lies on top moves freeSince to the present, so the loop ends after one
        // unbroken second, about four steps, of a free lobby.
        for (double freeSince = Time::Real(); Time::Real() < freeSince + 1; _session.RunFor(StepSeconds)) {
            if (Time::Real() > deadline) throw StepFailure("stuck at " + OpenScreenNames());
            // The continue still runs the loop's RunFor, so time passes while freeSince stays put.
            if (TakesTaps(eUIType::Lobby) && UIManager::Instance().GetCurUI() == OpenScreen(eUIType::Lobby)) continue;
            Act();
            freeSince = Time::Real();
        }
    }

private:
    void Act() {
        UIMono* top = UIManager::IsLoad() ? UIManager::Instance().GetCurUI() : nullptr;
        // A screen that is still opening, or covered by a loading screen, is left for a later
        // step.
        if (!top || !TakesTaps(top->UIType())) return;
        Node& screen = top->GetNode();
        // The route goes first, but just on the screen its next tap belongs to. A popup that comes
        // between is answered by the switch below and the route waits, while the battle and the
        // lobby drop it.
        if (!_route.empty() && _route.front().screen == top->UIType()) return FollowRoute(screen);
        switch (top->UIType()) {
            case eUIType::Lobby: return Prepare(dynamic_cast<UILobby&>(*top));
            case eUIType::Battle: return UseSkill(screen);
            case eUIType::Enhance: return Tap(FindNode(screen, "Choices_Choice_0"));
            case eUIType::SelectSurvivor: return Tap(FindNode(screen, "Select"));
            case eUIType::Tutorial: return Tap(FindNode(screen, "Touch"));
            case eUIType::CTU: return Tap(FindNode(screen, "OK"));
            case eUIType::Intro: return Tap(FindNode(screen, "SKIP"));
            case eUIType::Notice: return Tap(FindNode(screen, "Ok"));
            case eUIType::Review: return Tap(FindNode(screen, IsShowing(FindNode(screen, "No")) ? "No" : "Done"));
            default: return Tap(FindNode(screen, "Close"));
        }
    }

    /// Does nothing while the button cannot be reached.
    void Tap(const Node* node) {
        // A null node is accepted, so callers can hand over the result of FindNode as it is.
        const Button* button = IsShowing(node) ? node->GetBelow<Button>() : nullptr;
        if (const auto point = button ? Widgets::Get().FindPointOn(*button) : std::nullopt) _session.finger.Tap(*point);
    }

    /// An errand whose next button cannot be reached is given up.
    void FollowRoute(Node& screen) {
        // The path has to be read before pop_front, which destroys the step that holds it.
        Node* node = FindNode(screen, _route.front().path);
        _route.pop_front();
        if (!IsShowing(node)) return _route.clear();
        try {
            // This overload throws where Tap above would quietly do nothing, and the exception is
            // what ends the errand here instead of the script.
            _session.finger.Tap(*node);
        } catch (const StepFailure&) {
            _route.clear();
        }
    }

    /// Saves up for each skill in turn. Tapping whichever is ready would spend everything on the cheap grenade.
    void UseSkill(Node& screen) {
        _route.clear();
        std::vector<Node*> skills;
        for (const UIBaseSlot* cell : screen.AllBelow<UIBaseSlot>()) {
            if (IsShowing(&cell->GetNode())) skills.push_back(&cell->GetNode());
        }
        // The remainder picks the turn: with 3 skills and 4 used, the next is skills[1]. The count
        // rises only past the Dim check, so a dimmed skill keeps its turn until it is ready.
        Node* next = skills.empty() ? nullptr : skills[_skillsUsed % skills.size()];
        if (!next || IsShowing(FindNode(*next, "Dim"))) return;
        Tap(next);
        ++_skillsUsed;
    }

    /// Errands first, then the way to the wanted battle mode. Empty when it is time to build the car.
    Route NextRoute() {
        if (!_mode) return {};
        // In the boss scene a boss run gets an empty route and goes on to its purchases, while a
        // stage run has to go back first.
        if (SceneLoadManager::Instance().CurSceneType == eSceneType::Boss) {
            return _mode == eSceneType::Boss ? Route() : Route{{eUIType::Lobby, "GotoStage"}};
        }
        // A stage run ends here in either case, and an empty errand sends it on to buying. A boss
        // run gets past this line once no errand is left.
        if (Route errand = _errands.Next(); !errand.empty() || _mode != eSceneType::Boss) return errand;
        if (UserDataManager::Instance().BossKeyTotalCount() <= 0) throw StepFailure("no boss key is left");
        // Prepare taps the first of these at once; Act finds the second at the front of the route
        // on a later step in the lobby.
        return {{eUIType::Lobby, "TabBoss"}, {eUIType::Lobby, "Fight"}};
    }

    void Prepare(UILobby& lobby) {
        Node& screen = lobby.GetNode();
        // Act comes here when no tap waits for the lobby, so anything still in the route belongs
        // to another screen and is dropped.
        _route.clear();
        if (lobby.CurrentTab() != ePartsType::BATTLE) return Tap(FindNode(screen, "TabBattle"));
        if (_route = NextRoute(); !_route.empty()) return FollowRoute(screen);
        // With 1 or more left here it neither buys nor starts, and looks again at the next step.
        if (PlayManager::Instance().ActionGold() >= 1) return;
        Node* purchase = NextPurchase(screen);
        // The battle starts once nothing is left that can be paid for.
        Tap(purchase ? purchase : FindNode(screen, "Start"));
    }

    /// A weapon for an empty box, else another box, else the cheapest upgrade; null when the gold is spent.
    static Node* NextPurchase(Node& lobby) {
        const PlayManager& play = PlayManager::Instance();
        const int seatPrice = TableManager::Instance().GetValueInt("BatchSurvivorCostValue");
        std::vector<Purchase> upgrades;
        for (const UIWeaponGroupSlot* widget : OpenScreen(eUIType::HUD)->GetNode().AllBelow<UIWeaponGroupSlot>()) {
            if (!widget->IsActive()) continue;
            const CarBoxInfo& box = *widget->BoxInfo;
            Node& buttons = widget->GetNode();
            // The first active box without a weapon settles the call. If none of its offers can be
            // paid the result is null, and Prepare taps Start without weighing any upgrade.
            if (!box.SelectWeapon) return ChooseWeapon(box, buttons);

            const WeaponData& weapon = *box.SelectWeapon;
            upgrades.push_back({FindNode(buttons, "Upgrade_Btn"), box.WeaponExpupCostValue()});
            if (weapon.Level() < weapon.UserWeaponData->MaxLevel()) {
                upgrades.push_back({FindNode(buttons, "Levelup_Btn"), box.WeaponLevelupCostValue()});
            }
            if (play.IsEmptyBatchSurvivor()) upgrades.push_back({FindNode(buttons, "Survivor_Btn"), seatPrice});
            if (box.NextTable()) upgrades.push_back({FindNode(buttons, "Box"), box.NextTable()->NeedGold});
        }
        // Taken ahead of the upgrades, whatever they cost, unless its Dim shows.
        if (Node* addBox = FindNode(lobby, "AddBox"); IsShowing(addBox) && !IsShowing(FindNode(*addBox, "Dim"))) {
            return addBox;
        }
        if (!play.PlayData()->IsEnergyMaxLv()) {
            upgrades.push_back({FindNode(lobby, "AddEnergy"), play.PlayData()->EnergyUpgradeCost()});
        }

        // Has to come before the minimum, or a cheap hidden button would win. With 100 gold, a
        // hidden one at 40 and showing ones at 60 and 120 leave the one at 60. Of equal prices min
        // gives the first, so the earlier box goes first.
        std::erase_if(upgrades, [&](const Purchase& p) { return !IsShowing(p.button) || p.price > play.GetOwnGold(); });
        return upgrades.empty() ? nullptr : std::ranges::min(upgrades, {}, &Purchase::price).button;
    }

    /// The offers in turn from box to box, or the next of them that can be paid.
    static Node* ChooseWeapon(const CarBoxInfo& box, Node& buttons) {
        const size_t count = box.GachaWeapons.size();
        for (size_t i = 0; i < count; ++i) {
            // Box 4 with 3 offers begins at offer 1, then tries 2 and 0. With no offers the loop
            // does not run, so nothing is divided by zero.
            const size_t offer = (box.BoxNum + i) % count;
            if (box.GachaWeapons[offer]->NeedGold > PlayManager::Instance().GetOwnGold()) continue;
            return FindNode(buttons, fmt::format("Select_{}", offer));
        }
        return nullptr;
    }

    // Borrowed, so the session has to outlive the player.
    Session& _session;
    std::optional<eSceneType> _mode;  // what it is out to clear; without one it stays where it is and runs no errands
    Errands _errands;
    Route _route;  // the taps left of the errand under way
    // Runs on from battle to battle within one player; the modulo in UseSkill turns it into a
    // place in the row.
    size_t _skillsUsed = 0;
};

// The argument is the number to get past and not a count: "play 5" ends once Reached gives 6, and
// does nothing if it already does. A new player is made for each number, so attempts and errands
// start afresh.
const RegisterCommand PlayCommand("play", [](Script& script, Arguments& arguments) {
    const int stages = arguments.Take<int>();
    while (Reached(eSceneType::Stage) <= stages) PlainPlayer(script.session).Clear(eSceneType::Stage);
});

const RegisterCommand PlayBossCommand("play boss", [](Script& script, Arguments& arguments) {
    const int bosses = arguments.Take<int>();
    while (Reached(eSceneType::Boss) <= bosses) PlainPlayer(script.session).Clear(eSceneType::Boss);
});

const RegisterCommand DismissCommand("dismiss",
                                     [](Script& script, Arguments&) { PlainPlayer(script.session).Dismiss(); });

const RegisterCommand PlayUntilCommand("play until", [](Script& script, Arguments& arguments) {
    PlainPlayer(script.session).PlayUntil(arguments.Take<eUIType>());
});

}  // namespace
