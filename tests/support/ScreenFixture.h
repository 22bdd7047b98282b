#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Finger.h"
#include "drive/NodePath.h"
#include "player/UserDataManager.h"
#include "support/GameFixture.h"
#include "ui/UIManager.h"

class ClipData;
class Window;

/// The game's managers, canvases and toasts with a new player's record, but no battle scene. A test prepares the
/// record, opens a screen and plays it through the real pointer path. A path names a node as `FindNode` does.
class ScreenFixture : public GameFixture {
protected:
    ScreenFixture();
    ~ScreenFixture() override;

    void SetUp() override { StartScreens(); }
    /// Starts afresh, for a test that has changed `options` or the settings.
    void StartScreens();

    static UIManager& Screens() { return UIManager::Instance(); }
    static UserDataManager& User() { return UserDataManager::Instance(); }
    /// Adds a stack of `copies` of a clip to the record.
    static std::shared_ptr<ClipData> GiveClip(int tid, int grade, int copies = 1);

    /// Opens a screen and waits until it takes taps.
    UIMono& Open(eUIType type, OpenData record = {});
    template <class T>
    T& Open(OpenData record = {}) {
        return dynamic_cast<T&>(Open(T::ScreenType, std::move(record)));
    }
    /// Runs until screens have loaded, opened or closed, and buttons take taps again.
    void Settle() { RunFor(0.3); }

    // These three settle afterwards. A tap throws, which fails the test, when the button is hidden or covered.
    void Tap(eUIType type, std::string_view path);
    void Tap(Node& node);
    void PressBack();

    static bool IsOpen(eUIType type) { return Screens().IsActivate(type); }
    /// Throws, which fails the test, when the screen is not open or has no such node.
    static Node& NodeOf(eUIType type, std::string_view path);
    static bool IsShown(eUIType type, std::string_view path);
    /// Of the label on or below that node.
    static std::string TextOf(eUIType type, std::string_view path);
    /// The text of a key.
    static std::string Text(std::string_view key);
    /// Those on screen, oldest first.
    static std::vector<std::string> Toasts();

    /// Saves a picture as <name>.png in the folder that the environment variable SCRAPLINE_SHOTS names, if it is set.
    void Shot(std::string_view name);
    /// Draws that many frames in an offscreen window, and says how many pages are then on the GPU.
    int DrawFrames(int count);
    /// Draws frames until `done`, for at most ten seconds of them.
    void DrawUntil(const std::function<bool()>& done);

    const Finger finger{[this] { RunFrames(); }};

private:
    void OpenWindow();

    std::unique_ptr<Window> _window;
};
