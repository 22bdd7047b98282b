// The plain player: buys sensibly, uses every skill as soon as it is ready, and takes no offers.

#include "battle/flow/PlayManager.h"
#include "drive/Screens.h"
#include "drive/Script.h"
#include "engine/time/Time.h"
#include "engine/widgets/Widgets.h"
#include "player/UserDataManager.h"
#include "player/record/BattlePlayData.h"
#include "player/stats/PlayerCarInfo.h"
#include "player/stats/StageInfoData.h"
#include "player/stats/UserWeaponData.h"
#include "screens/lobby/UILobby.h"
#include "ui/UIManager.h"
#include "ui/hud/UIWeaponGroupSlot.h"
#include "ui/lists/UIBaseSlot.h"
#include "ui/widgets/UIButton.h"

namespace {

constexpr double StepSeconds = 0.25;
constexpr int MaxAttempts = 60;  // at one stage
constexpr double MaxSearchSeconds = 3600;

struct Purchase {
    Node* button = nullptr;
    int price = 0;
};

bool IsShowing(const Node* node) {
    return node && node->IsActiveInScene();
}

/// The number of the stage that the player has reached.
int CurrentStage() {
    const bool hasRecord = UserDataManager::IsLoad() && UserDataManager::Instance().UserData;
    return hasRecord ? UserDataManager::Instance().StageInfo()->RealStageClearCount : 1;
}

class PlainPlayer {
public:
    explicit PlainPlayer(Session& session) : _session(session) {}

    /// Ends as the stage's last barrack falls.
    void ClearStage() {
        const int stage = CurrentStage();
        int attempts = 0;
        double battleSeconds = 0, lastChange = Time::Real();
        bool wasFighting = false;
        while (CurrentStage() == stage) {
            const bool isFighting = PlayManager::IsLoad() && PlayManager::Instance().IsPlay();
            const double now = Time::Real();
            if (isFighting != wasFighting) lastChange = now;
            if (isFighting && !wasFighting && ++attempts > MaxAttempts) {
                throw StepFailure(fmt::format("stage {} stands after {} attempts", stage, MaxAttempts));
            }
            if (now - lastChange > Session::MaxWaitSeconds) throw StepFailure("stuck at " + OpenScreenNames());
            wasFighting = isFighting;

            Act();
            _session.RunFor(StepSeconds);
            if (isFighting) battleSeconds += Time::Real() - now;
        }
        fmt::print("stage {} attempts {} seconds {:.0f}\n", stage, attempts, battleSeconds);
    }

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
        for (double freeSince = Time::Real(); Time::Real() < freeSince + 1; _session.RunFor(StepSeconds)) {
            if (Time::Real() > deadline) throw StepFailure("stuck at " + OpenScreenNames());
            if (TakesTaps(eUIType::Lobby) && UIManager::Instance().GetCurUI() == OpenScreen(eUIType::Lobby)) continue;
            Act();
            freeSince = Time::Real();
        }
    }

private:
    void Act() {
        UIMono* top = UIManager::IsLoad() ? UIManager::Instance().GetCurUI() : nullptr;
        if (!top || !TakesTaps(top->UIType())) return;
        Node& screen = top->GetNode();
        switch (top->UIType()) {
            case eUIType::Lobby: return Prepare(dynamic_cast<UILobby&>(*top));
            case eUIType::Battle:
            case eUIType::Enhance: return TapReadyCell(screen);
            case eUIType::Tutorial: return Tap(FindNode(screen, "Touch"));
            case eUIType::CTU: return Tap(FindNode(screen, "OK"));
            case eUIType::Intro: return Tap(FindNode(screen, "SKIP"));
            case eUIType::Notice: return Tap(FindNode(screen, "Ok"));
            default: return Tap(FindNode(screen, "Close"));
        }
    }

    /// Does nothing while the button cannot be reached.
    void Tap(const Node* node) {
        const Button* button = IsShowing(node) ? node->GetBelow<Button>() : nullptr;
        if (const auto point = button ? Widgets::Get().FindPointOn(*button) : std::nullopt) _session.finger.Tap(*point);
    }

    /// The last, since the box weapons' skills follow the weaker grenade.
    void TapReadyCell(Node& screen) {
        const Node* ready = nullptr;
        for (const UIBaseSlot* cell : screen.AllBelow<UIBaseSlot>()) {
            Node& node = cell->GetNode();
            if (IsShowing(&node) && !IsShowing(FindNode(node, "Dim"))) ready = &node;
        }
        Tap(ready);
    }

    void Prepare(UILobby& lobby) {
        Node& screen = lobby.GetNode();
        if (lobby.CurrentTab() != ePartsType::BATTLE) return Tap(FindNode(screen, "TabBattle"));
        if (PlayManager::Instance().ActionGold() >= 1) return;
        Node* purchase = NextPurchase(screen);
        Tap(purchase ? purchase : FindNode(screen, "Start"));
    }

    /// A weapon for an empty box, else another box, else the cheapest upgrade; null when the gold is spent.
    static Node* NextPurchase(Node& lobby) {
        const PlayManager& play = PlayManager::Instance();
        std::vector<Purchase> upgrades;
        for (const UIWeaponGroupSlot* widget : OpenScreen(eUIType::HUD)->GetNode().AllBelow<UIWeaponGroupSlot>()) {
            if (!widget->IsActive()) continue;
            const CarBoxInfo& box = *widget->BoxInfo;
            Node& buttons = widget->GetNode();
            if (!box.SelectWeapon) return ChooseWeapon(box, buttons);

            const WeaponData& weapon = *box.SelectWeapon;
            upgrades.push_back({FindNode(buttons, "Upgrade_Btn"), box.WeaponExpupCostValue()});
            if (weapon.Level() < weapon.UserWeaponData->MaxLevel()) {
                upgrades.push_back({FindNode(buttons, "Levelup_Btn"), box.WeaponLevelupCostValue()});
            }
            if (box.NextTable()) upgrades.push_back({FindNode(buttons, "Box"), box.NextTable()->NeedGold});
        }
        if (Node* addBox = FindNode(lobby, "AddBox"); IsShowing(addBox) && !IsShowing(FindNode(*addBox, "Dim"))) {
            return addBox;
        }
        if (!play.PlayData()->IsEnergyMaxLv()) {
            upgrades.push_back({FindNode(lobby, "AddEnergy"), play.PlayData()->EnergyUpgradeCost()});
        }

        std::erase_if(upgrades, [&](const Purchase& p) { return !IsShowing(p.button) || p.price > play.GetOwnGold(); });
        return upgrades.empty() ? nullptr : std::ranges::min(upgrades, {}, &Purchase::price).button;
    }

    /// The offers in turn from box to box, or the next of them that can be paid.
    static Node* ChooseWeapon(const CarBoxInfo& box, Node& buttons) {
        const size_t count = box.GachaWeapons.size();
        for (size_t i = 0; i < count; ++i) {
            const size_t offer = (box.BoxNum + i) % count;
            if (box.GachaWeapons[offer]->NeedGold > PlayManager::Instance().GetOwnGold()) continue;
            return FindNode(buttons, fmt::format("Select_{}", offer));
        }
        return nullptr;
    }

    Session& _session;
};

const RegisterCommand PlayCommand("play", [](Script& script, Arguments& arguments) {
    const int stages = arguments.Take<int>();
    while (CurrentStage() <= stages) PlainPlayer(script.session).ClearStage();
});

const RegisterCommand DismissCommand("dismiss",
                                     [](Script& script, Arguments&) { PlainPlayer(script.session).Dismiss(); });

const RegisterCommand PlayUntilCommand("play until", [](Script& script, Arguments& arguments) {
    PlainPlayer(script.session).PlayUntil(arguments.Take<eUIType>());
});

}  // namespace
