/*
 * Sets up the root of the interface, attaches screens to its canvases and passes changes of view
 * size and language on to the loaded screens. Until `OnPreload` has made the root, the canvas
 * getters return null and the late update stays off. After that, each late update compares the
 * view size with `NowScreen` and refits everything when they differ.
 */
#include "ui/UIManager.h"

#include "battle/field/CameraObject.h"
#include "battle/field/UnitManager.h"
#include "battle/flow/PlayManager.h"
#include "engine/host/Display.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "framework/assets/Resource.h"
#include "framework/utility/Utility.h"
#include "ui/UICanvasData.h"
#include "ui/widgets/UIString.h"

namespace {

constexpr Vec2 Home(0, -500);  // in the world, far from any battle

}  // namespace

void UIManager::Init() {
    MonoManager::Init();
    GetNode().SetPosition(Home);
    SetIsUpdate(false);
}

void UIManager::Delete() {
    UIDic.clear();
    // Replacing the owner destroys the old one, which cancels the open requests tied to it.
    _sceneRequests = std::make_unique<Object>();
}

void UIManager::ManagerLateUpdate() {
    if (Display::Size() != NowScreen) Resolution();
}

void UIManager::OnPreload(eSceneType) {
    // The root is made once; later preloads leave it as it is.
    if (CanvasData) return;
    CanvasData = Resource::InstantiateAndLoadByArt<UICanvasData>(eAssetBundlePathType::Common,
                                                                 "UI/Bundles/Prefabs/Commons/CanvasData");
    if (!CanvasData) return;
    CanvasData->GetNode().SetName(UICanvasData::NodeName);
    CanvasData->GetNode().SetParent(&GetNode());
    ChangeUICamera(nullptr);
    SetIsUpdate(true);
}

void UIManager::ChangeUICamera(Camera* worldCam) {
    // A camera named before the root exists is ignored.
    if (CanvasData) _worldCam = worldCam;
}

Camera* UIManager::MainCam() const {
    return CanvasData ? CanvasData->Cam.Get() : nullptr;
}

Node* UIManager::CanvaseTf() const {
    return CanvasData ? &CanvasData->GetNode() : nullptr;
}

Canvas* UIManager::GetCanvas(eCanvasType canvas) const {
    return CanvasData ? CanvasData->CanvasOf(canvas) : nullptr;
}

Node* UIManager::GetCanvasRect(eCanvasType canvas) const {
    const Canvas* found = GetCanvas(canvas);
    return found ? &found->GetNode() : nullptr;
}

void UIManager::JoinCanvas(bool sActive, UIMono& ui) const {
    if (!sActive) return;
    Node& node = ui.GetNode();
    // The parent comes first: the place among siblings and the span of the anchors both refer to
    // it.
    node.SetParent(GetCanvasRect(ui.CanvasType()));
    ui.IsSetAsFirstSibling() ? node.MoveToFirst() : node.MoveToLast();
    ui.Resize();
}

bool UIManager::IsInput() const {
    return Widgets::Get().inputEnabled;
}

void UIManager::SetIsInput(bool isInput) {
    Widgets::Get().inputEnabled = isInput;
}

bool UIManager::CanvasActivate() const {
    return CanvasData && CanvasData->GetNode().IsActive();
}

void UIManager::SetCanvasActivate(bool isActive) {
    if (CanvasData) CanvasData->GetNode().SetActive(isActive);
}

bool UIManager::IsPointerOverUIObject(Vec2 touchPos) const {
    // While input is off this is false even over a widget.
    return IsInput() && Widgets::Get().IsOverUI(touchPos);
}

void UIManager::Resolution() {
    const Vec2 size = Display::Size(), window = Display::Get().WindowSize();
    Log::Debug("Check Screen: ({}, {}) -> {}x{}", NowScreen.x, NowScreen.y, size.x, size.y);
    Log::Debug("Check System Display: {}x{}", window.x, window.y);
    // Stored so that the next late update sees no difference and does not refit again.
    NowScreen = size;
    Utility::GetAdjusted();
    for (UIMono* screen : LoadedScreens()) {
        if (screen) screen->SetSafeArea();
    }
    // The camera comes first: the boss is placed by the edge that it finds.
    if (PlayManager::IsLoad() && PlayManager::Instance().Cam) PlayManager::Instance().Cam->ResetOffsets();
    if (UnitManager::IsLoad()) UnitManager::Instance().ResetPosition();
}

// Hidden screens are refreshed too, since `UIDic` keeps them while they are closed. A screen
// rewrites its own texts first, then the `UIString`s below it are refreshed.
void UIManager::ChangeLanguage() {
    for (UIMono* screen : LoadedScreens()) {
        if (!screen) continue;
        if (auto* writer = dynamic_cast<IUIMono_RefreshLanguage*>(screen)) writer->RefreshLanguage();
        for (UIString* text : screen->GetNode().AllBelow<UIString>()) text->OnRefresh();
    }
}

// A copy, so that a screen may change `UIDic` from its override while a caller loops. A handle can
// be empty by the time it is reached, so the callers test each one.
std::vector<Handle<UIMono>> UIManager::LoadedScreens() const {
    std::vector<Handle<UIMono>> screens;
    for (const auto& [type, screen] : UIDic) screens.push_back(screen);
    return screens;
}
