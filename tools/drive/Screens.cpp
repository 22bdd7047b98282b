/*
 * Answers which screens are open, what they say and whether they take taps, and finds the nodes
 * and points to tap. The questions about a screen go through OpenScreen, which gives null until
 * the UIManager is loaded. A missing screen is null or false to OpenScreen and TakesTaps, so a
 * wait can repeat them, while NodeOf, TapButton and WorldToScreen throw.
 */
#include "drive/Screens.h"

#include "battle/flow/PlayManager.h"
#include "drive/NodePath.h"
#include "drive/Session.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "ui/UIManager.h"
#include "ui/UIMono.h"

namespace {

constexpr double SecondsAfterTap = 0.25;

}  // namespace

UIMono* OpenScreen(eUIType type) {
    return UIManager::IsLoad() && UIManager::Instance().IsActivate(type) ? UIManager::Instance().Get(type) : nullptr;
}

std::vector<eUIType> OpenScreens() {
    std::vector<eUIType> open;
    for (const auto& member : EnumMembers<eUIType>) {
        if (OpenScreen(member.value)) open.push_back(member.value);
    }
    return open;
}

std::string OpenScreenNames() {
    std::vector<std::string_view> names;
    for (const eUIType type : OpenScreens()) names.push_back(EnumName(type));
    return fmt::to_string(fmt::join(names, " "));
}

std::string TextOf(const Node& node) {
    std::vector<std::string_view> texts;
    for (const Label* label : node.AllBelow<Label>()) {
        // Empty labels are left out, so the separator stands just between texts that can be read.
        if (label->IsLive() && !label->Text().empty()) texts.push_back(label->Text());
    }
    return fmt::to_string(fmt::join(texts, " | "));
}

bool TakesTaps(eUIType type) {
    const UIMono* screen = OpenScreen(type);
    if (!screen || screen->IsPlayingAnim()) return false;
    // Without this exception Loading would count as covered by itself while it is open.
    const bool isLoadingScreen = screen->CanvasType() == eCanvasType::System;
    return isLoadingScreen || !(OpenScreen(eUIType::Loading) || OpenScreen(eUIType::LoadingNext));
}

Node& NodeOf(eUIType type, std::string_view path) {
    const UIMono* screen = OpenScreen(type);
    if (!screen) throw StepFailure(fmt::format("{} is not open", EnumName(type)));
    Node* node = FindNode(screen->GetNode(), path);
    if (!node) throw StepFailure(fmt::format("{} has no node {}", EnumName(type), path));
    return *node;
}

Vec2 WorldToScreen(Vec2 point) {
    // Without a PlayManager there is no camera either, and both cases end in the same failure.
    const Camera* camera = PlayManager::IsLoad() ? PlayManager::Instance().MainCam() : nullptr;
    if (!camera) throw StepFailure("there is no battlefield");
    return camera->WorldToScreenPoint(Vec3(point, 0));
}

void TapButton(Session& session, eUIType type, std::string_view path) {
    session.finger.Tap(NodeOf(type, path));
    session.RunFor(SecondsAfterTap);
}
