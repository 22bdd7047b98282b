/*
 * Places nodes under new parents, carries points between the battle, the screen and the UI, and
 * scales lengths to the shape of the display. The parenting overloads that reset a node all end in
 * the one that takes a position and a scale. The scaling helpers read the display size at each
 * call, so a result goes stale when the window changes.
 */
#include "battle/flow/PlayManager.h"
#include "engine/host/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "framework/utility/Utility.h"
#include "ui/UIManager.h"

namespace {

constexpr float ReferenceWidth = 1080;
constexpr float ReferenceHeight = 1920;

// Creation and search both go through this prefix, so a node made under a plain name is not found
// by `FindRuleObject`.
std::string RuleName(std::string_view name) {
    return fmt::format("-----------------{}", name);
}

}  // namespace

void Utility::SetParent(Node& target, Node* parentTf) {
    // The scale must be a `Vec2`: a bare 1 would convert to bool and choose the overload with
    // `isResetTransform`.
    SetParent(target, parentTf, Vec2(1));
    target.SetRotation(0);
}

void Utility::SetParent(Node& target, Node* parentTf, bool isResetTransform) {
    if (isResetTransform) {
        SetParent(target, parentTf);
    } else {
        target.SetParent(parentTf, Keep::World);
    }
}

void Utility::SetParent(Node& target, Node* parentTf, Vec2 localPos, Vec2 scale) {
    // The parent comes first because the local values below are relative to it, and the reset
    // comes before them so that it cannot undo them.
    target.SetParent(parentTf);
    target.ResetPlacement();
    target.SetLocalPosition(localPos);
    target.SetLocalScale(scale);
}

void Utility::SetParent(Node& target, Node* parentTf, Vec2 scale) {
    SetParent(target, parentTf, Vec2(), scale);
}

Vec2 Utility::ConvertWorldToUIPos(Vec3 worldPos, Vec3 offset) {
    const Camera* battleCamera = PlayManager::Instance().MainCam();
    const Camera* uiCamera = UIManager::Instance().MainCam();
    // Without both cameras the result is the origin, which a caller cannot tell from a real point
    // there.
    if (!battleCamera || !uiCamera) return {};
    const Vec2 screenPoint = battleCamera->WorldToScreenPoint(worldPos + offset);
    return uiCamera->ScreenToWorldPoint(Vec3(screenPoint, 0));
}

Vec2 Utility::ConvertToLocalPos(const Camera& mainCam, const Node& parentCanvas, Vec3 worldPos) {
    return Canvas::ScreenToLocal(parentCanvas, mainCam.WorldToScreenPoint(worldPos));
}

Node& Utility::CreateRuleObject(std::string_view name) {
    return Scene::Get().Create(RuleName(name));
}

Node* Utility::FindRuleObject(std::string_view name) {
    return Scene::Get().Find(RuleName(name));
}

float Utility::GetAdjusted() {
    // A screen of 1080 x 2400 gives 2.222 / 1.778 = 1.25, and one of exactly 9:16 gives 1.
    AspectRatioDifference = Display::Size().y / Display::Size().x / (ReferenceHeight / ReferenceWidth);
    return AspectRatioDifference;
}

float Utility::GetAdjustedHeight(float baseValue) {
    return Display::Size().y / ReferenceHeight * baseValue;
}

float Utility::GetAdjustedWidth(float baseValue) {
    return Display::Size().x / ReferenceWidth * baseValue;
}

float Utility::GetAdjustedHeightWidth(float baseValue) {
    return GetAdjusted() * baseValue;
}

float Utility::GetAdjustedWidthHeight(float baseSpawnDistance) {
    // The inverse of the ratio in `GetAdjusted`, without writing `AspectRatioDifference`: at 1080
    // x 2400 a distance of 10 becomes 8.
    return GetAdjustedWidth(1) / GetAdjustedHeight(1) * baseSpawnDistance;
}
