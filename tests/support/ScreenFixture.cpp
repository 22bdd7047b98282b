/*
 * Drives single screens of the game without loading a battle scene. `StartScreens` starts the
 * managers, loads the shared assets and a record, and sets the scene type by hand; taps and the
 * back button then go through input and are followed by settling frames. Frames are drawn only on
 * request, into an offscreen window made at first use.
 */
#include "support/ScreenFixture.h"

#include <cstdlib>

#include "drive/Screens.h"
#include "engine/host/Input.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Label.h"
#include "framework/scenes/SceneLoadManager.h"
#include "player/clock/ServerTime.h"
#include "player/record/UserDatas.h"
#include "player/stats/ClipData.h"
#include "tables/TableManager.h"
#include "ui/overlays/UISystemMessage.h"

namespace {

// Runs as a routine across frames, so its end is told through the flag that `StartScreens` polls.
Routine Prepare(bool& isDone) {
    co_await AssetBundle::LoadAssetLabel(eAssetBundlePathType::Common, "ui_commons");
    co_await AssetBundle::LoadAssetLabel(eAssetBundlePathType::Common, "default");
    co_await AssetBundle::LoadAssetLabel(eAssetBundlePathType::Common, "sounds");
    co_await ServerTime::Connect();
    isDone = true;
}

}  // namespace

// Defined here because the header only declares `Window`, and `_window` needs the full type.
ScreenFixture::ScreenFixture() = default;

ScreenFixture::~ScreenFixture() {
    // Ends the game while `_window` still exists; the base class would do it only after that
    // member is gone.
    EndGame();
}

void ScreenFixture::StartScreens() {
    StartManagers();
    bool isPrepared = false;
    Routines::Start(Screens(), Prepare(isPrepared));
    RunUntil([&] { return isPrepared; });

    Screens().OnPreload(eSceneType::Stage);
    // No scene is loaded here, so the type is set directly.
    SceneLoadManager::Instance().CurSceneType = eSceneType::Stage;
    User().LoadUserData();
    // `Toasts` reads its texts from this screen.
    Open(eUIType::SystemMessage);
}

UIMono& ScreenFixture::Open(eUIType type, OpenData record) {
    Screens().ActiveUI(type, std::move(record));
    // Allows five game seconds rather than the default sixty, then throws.
    RunUntil([type] { return TakesTaps(type); }, 5);
    RunFrames();
    return *Screens().Get(type);
}

std::shared_ptr<ClipData> ScreenFixture::GiveClip(int tid, int grade, int copies) {
    // The record and the caller share the clip, so later changes by the test show in the record.
    auto& clip = User().UserData->OwnClipDatas.emplace_back(std::make_shared<ClipData>(tid, grade));
    clip->StackCount = copies;
    return clip;
}

void ScreenFixture::Tap(eUIType type, std::string_view path) {
    Tap(NodeOf(type, path));
}

void ScreenFixture::Tap(Node& node) {
    finger.Tap(node);
    Settle();
}

void ScreenFixture::PressBack() {
    Input::Get().Post({Input::Kind::Back});
    Settle();
}

Node& ScreenFixture::NodeOf(eUIType type, std::string_view path) {
    // Without the leading `::` this would call itself.
    return ::NodeOf(type, path);
}

bool ScreenFixture::IsShown(eUIType type, std::string_view path) {
    return NodeOf(type, path).IsActiveInScene();
}

std::string ScreenFixture::TextOf(eUIType type, std::string_view path) {
    const Label* label = NodeOf(type, path).GetBelow<Label>();
    if (!label) throw StepFailure(fmt::format("{} has no label", path));
    return label->Text();
}

std::string ScreenFixture::Text(std::string_view key) {
    return TableManager::Instance().GetString(key);
}

std::vector<std::string> ScreenFixture::Toasts() {
    return Screens().Get<UISystemMessage>()->ShownTexts();
}

void ScreenFixture::Shot(std::string_view name) {
    const char* folder = std::getenv("SCRAPLINE_SHOTS");
    if (!folder) return;
    OpenWindow();
    // A frame of zero seconds draws the current state without adding game time.
    engine->RunFrame(0, Engine::Drawing::On);
    EXPECT_TRUE(Renderer::Get().Capture().SavePng(Path(folder) / fmt::format("{}.png", name)));
}

int ScreenFixture::DrawFrames(int count) {
    OpenWindow();
    while (count-- > 0) engine->RunFrame(FrameSeconds, Engine::Drawing::On);
    return Renderer::Get().TexturesOnGpu();
}

void ScreenFixture::DrawUntil(const std::function<bool()>& done) {
    // 600 frames at 60 a second make ten seconds. Running out is no failure here, so a test has to
    // check the outcome itself.
    for (int frame = 0; frame < 600 && !done(); ++frame) DrawFrames(1);
}

void ScreenFixture::OpenWindow() {
    // The window is kept for later drawing, so only the first call opens one.
    if (!_window) _window = Window::OpenOffscreen(options.windowSize);
    if (!_window) throw std::runtime_error("no offscreen window");
}
