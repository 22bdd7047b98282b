// Commands that touch the screens and say what is on them.

#include "battle/flow/PlayManager.h"
#include "drive/NodePath.h"
#include "drive/Screens.h"
#include "drive/Script.h"
#include "engine/host/Display.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "ui/UIMono.h"
#include "ui/hud/DamageNumber.h"

namespace {

// The message is built before the check, even when the check holds, so it must be possible to
// build it in both cases.
void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw StepFailure(otherwise);
}

// NONE stands for having no battle manager, so a wait for a state can begin before there is one.
eGameStateType BattleState() {
    return PlayManager::IsLoad() ? PlayManager::Instance().GameStateType() : eGameStateType::NONE;
}

Node& TakeNode(Arguments& arguments) {
    // Taken in a statement of its own, because two reads within one call's arguments could happen
    // in either order. The other commands that read several arguments do the same.
    const auto type = arguments.Take<eUIType>();
    return NodeOf(type, arguments.Word());
}

/// Null unless it is showing.
const Node* OnBattlefield(std::string_view path) {
    // A match in the first tree that is not showing does not end the search; the persistent tree
    // is still tried.
    for (Node* root : {&Scene::Get().Root(), &Scene::Get().PersistentRoot()}) {
        if (const Node* node = FindNode(*root, path); node && node->IsActiveInScene()) return node;
    }
    return nullptr;
}

/// "X Y" in fractions of the view from its bottom left, "world NODE" for a node of the battlefield, or "SCREEN NODE".
Vec2 TakePoint(Arguments& arguments) {
    if (arguments.NextIsNumber()) {
        const float x = arguments.Take<float>();
        // On a view of 1000 by 2000, "0.25 0.5" is the point 250, 1000.
        return Vec2(x, arguments.Take<float>()) * Display::Size();
    }
    // Looks at a copy, since the word, if it is not "world", is the screen's name that TakeNode
    // still has to read.
    if (Arguments(arguments).Word() != "world") return Canvas::ScreenRectOf(TakeNode(arguments)).Center();
    arguments.Word();
    const std::string path = arguments.Word();
    const Node* node = OnBattlefield(path);
    // Has to come before the position is read, as the node may be null.
    Require(node, path + " is not on the battlefield");
    return WorldToScreen(node->Position());
}

// Taken by value, so reading the word does not move the caller's arguments on.
bool NextIsScreen(Arguments arguments) {
    return EnumFromName<eUIType>(arguments.Word()).has_value();
}

void Tap(Script& script, Arguments& arguments) {
    if (!NextIsScreen(arguments)) return script.session.finger.Tap(TakePoint(arguments));
    const auto type = arguments.Take<eUIType>();
    // Unlike the tap on a point above, this also lets some time pass after the tap.
    TapButton(script.session, type, arguments.Word());
}

void Hold(Script& script, Arguments& arguments) {
    const Vec2 point = TakePoint(arguments);
    script.session.finger.Hold(point, arguments.Take<float>());
}

void Drag(Script& script, Arguments& arguments) {
    const Vec2 from = TakePoint(arguments);
    script.session.finger.Drag(from, TakePoint(arguments));
}

// A closed screen or a missing node gives false where NodeOf would throw, so UntilShown can ask
// before either exists.
bool IsShowing(Arguments& arguments) {
    const UIMono* screen = OpenScreen(arguments.Take<eUIType>());
    // Read even when the screen is closed; a word left over would make RunLine fail with too many
    // arguments.
    const std::string path = arguments.Word();
    const Node* node = screen ? FindNode(screen->GetNode(), path) : nullptr;
    return node && node->IsActiveInScene();
}

void PrintButtons(Script&, Arguments&) {
    for (const Button* button : Widgets::Get().LiveButtons()) {
        const Node& node = button->GetNode();
        const UIMono* screen = node.GetAbove<UIMono>();
        // Leaves out buttons that belong to no screen and those with no point to tap.
        if (!screen || !Widgets::Get().FindPointOn(*button)) continue;
        // Cuts the screen's own path off the front: "UI/Lobby/Tabs/Start" under "UI/Lobby" leaves
        // "/Tabs/Start", printed as "Tabs/Start". A button on the screen's own node prints ".",
        // which FindNode takes for that node.
        const std::string path = node.FullPath().substr(screen->GetNode().FullPath().size());
        fmt::print("{} {}\n", EnumName(screen->UIType()), path.empty() ? "." : path.substr(1));
    }
}

void UntilScreen(Script& script, Arguments& arguments) {
    const auto type = arguments.Take<eUIType>();
    // Stricter than "expect screen", which is content with a screen that is still opening or lies
    // under a loading screen.
    script.session.RunUntil([type] { return TakesTaps(type); }, "it");
}

void UntilClosed(Script& script, Arguments& arguments) {
    const auto type = arguments.Take<eUIType>();
    // A screen that has not opened yet counts as closed, so the wait can end at once.
    script.session.RunUntil([type] { return !OpenScreen(type); }, "it");
}

void UntilShown(Script& script, Arguments& arguments) {
    // Kept as text because IsShowing uses its arguments up, and each check needs a fresh set.
    const std::string node = arguments.Rest();
    const auto isShowing = [&node] {
        Arguments again(node);
        return IsShowing(again);
    };
    script.session.RunUntil(isShowing, "it");
}

void UntilSeen(Script& script, Arguments& arguments) {
    const std::string path = arguments.Word();
    // False while the node is missing or hidden. The rectangle lies around the middle of the view,
    // so a node at the very edge does not count yet.
    const auto isWellInView = [&path] {
        const Node* node = OnBattlefield(path);
        return node &&
               Rect::Around(Display::Size() * 0.5f, Display::Size() * 0.8f).Contains(WorldToScreen(node->Position()));
    };
    script.session.RunUntil(isWellInView, "it");
}

void UntilState(Script& script, Arguments& arguments) {
    const auto state = arguments.Take<eGameStateType>();
    script.session.RunUntil([state] { return BattleState() == state; }, "it");
}

void UntilDamage(Script& script, Arguments& arguments) {
    const std::string amount = arguments.Word();
    const auto isShowing = [&amount] {
        const UIMono* hud = OpenScreen(eUIType::HUD);
        // The whole text has to match, so "120" does not find a hit of "1200".
        return hud && std::ranges::any_of(hud->GetNode().AllBelow<DamageNumber>(), [&](const DamageNumber* number) {
                   return number->IsLive() && number->Text() == amount;
               });
    };
    script.session.RunUntil(isShowing, "such a hit");
}

void ExpectScreen(Script&, Arguments& arguments) {
    Require(OpenScreen(arguments.Take<eUIType>()), "open are: " + OpenScreenNames());
}

void ExpectClosed(Script&, Arguments& arguments) {
    Require(!OpenScreen(arguments.Take<eUIType>()), "it is open");
}

void ExpectState(Script&, Arguments& arguments) {
    Require(arguments.Take<eGameStateType>() == BattleState(), fmt::format("it is {}", EnumName(BattleState())));
}

void ExpectText(Script&, Arguments& arguments) {
    const std::string text = TextOf(TakeNode(arguments));
    // A part is enough, and the search runs over the joined labels: "Gold" is found in "120 |
    // Gold".
    Require(text.find(arguments.Rest()) != text.npos, fmt::format("it reads \"{}\"", text));
}

void ExpectHidden(Script&, Arguments& arguments) {
    // The node has to exist on an open screen; otherwise TakeNode throws and the command fails.
    Require(!TakeNode(arguments).IsActiveInScene(), "it is showing");
}

// None of these is marked as doing without the game, so RunLine starts it ahead of them.
const RegisterCommand ScreenCommands[] = {
    {"tap", Tap},
    {"hold", Hold},
    {"drag", Drag},
    {"screens", [](Script&, Arguments&) { fmt::print("{}\n", OpenScreenNames()); }},
    {"buttons", PrintButtons},
    {"text", [](Script&, Arguments& arguments) { fmt::print("{}\n", TextOf(TakeNode(arguments))); }},
    {"until screen", UntilScreen},
    {"until closed", UntilClosed},
    {"until shown", UntilShown},
    {"until damage", UntilDamage},
    {"until seen", UntilSeen},
    {"until state", UntilState},
    {"expect screen", ExpectScreen},
    {"expect closed", ExpectClosed},
    {"expect state", ExpectState},
    {"expect text", ExpectText},
    {"expect shown", [](Script&, Arguments& arguments) { Require(IsShowing(arguments), "it is not showing"); }},
    {"expect hidden", ExpectHidden},
};

}  // namespace
