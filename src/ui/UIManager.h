#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "framework/core/Manager.h"
#include "framework/scenes/SceneType.h"
#include "ui/UIMono.h"
#include "ui/hud/UIHUD.h"
#include "ui/overlays/NoticeData.h"

class Camera;
class Canvas;
class ParticleImage;
class UICanvasData;
enum class eCostType;
struct ScreenEntry;

/// Owns the screens. One is made from its template when it is first opened, and kept, hidden while it is closed, until
/// the scene changes. The manager also keeps the back-button stack, and is the way to the notice dialog, the toasts,
/// the HUD and the flying currency. docs/screens.md says how to write a screen.
///
/// Callbacks have no owner here: wrap one that names a shorter-lived object in `Owned`.
class UIManager final : public MonoManager<UIManager>, public IManagerLateUpdate {
public:
    using Callback = std::function<void()>;

    Handle<UICanvasData> CanvasData;          // from OnPreload on
    std::map<eUIType, Handle<UIMono>> UIDic;  // the loaded screens
    std::vector<eUIType> ABB;                 // the back-button stack, bottom first; no type is on it twice
    Vec2 NowScreen;                           // the size of the view when it was last looked at, in pixels

    void Init() override;
    void Delete() override;
    void ManagerLateUpdate() override;

    // The root and its canvases.

    /// Creates the root, from the common assets. No screen opens before.
    void OnPreload(eSceneType sceneType);
    /// Names the camera over whose picture the interface lies; null outside a battle scene.
    void ChangeUICamera(Camera* worldCam);
    Camera* WorldCam() const { return _worldCam; }
    /// The interface's own camera.
    Camera* MainCam() const;
    Node* CanvaseTf() const;
    Canvas* GetCanvas(eCanvasType canvas) const;
    Node* GetCanvasRect(eCanvasType canvas) const;
    void JoinCanvas(bool sActive, UIMono& ui) const;

    bool IsInput() const;
    void SetIsInput(bool isInput);
    bool CanvasActivate() const;
    void SetCanvasActivate(bool isActive);
    bool IsPointerOverUIObject(Vec2 touchPos) const;

    /// Fits the screens and the battle to a new size of the view.
    void Resolution();
    void ChangeLanguage();

    // Screens.

    /// Opens a screen: at once when it is loaded and at rest, else as soon as it is. `loadCall` follows a frame after
    /// that. A scene change cancels the request, unless the screen outlives it.
    void ActiveUI(eUIType type, OpenData data = {}, Callback loadCall = nullptr);
    /// Loads a screen without showing it.
    void Preload(eUIType type, OpenData data = {});
    /// Closes a screen that is open. While opens asked for before are still waiting, for the load or for a tween, it
    /// closes once they have been served.
    void Deactive(eUIType type);

    /// Null when it is not loaded.
    UIMono* Get(eUIType type) const;
    template <class T>
    T* Get(eUIType type = T::ScreenType) const {
        return dynamic_cast<T*>(Get(type));
    }
    /// The top of the back-button stack.
    UIMono* GetCurUI() const { return ABB.empty() ? nullptr : Get(ABB.back()); }
    bool IsActivate(eUIType type) const;
    bool IsLoading(eUIType type) const { return _loading.contains(type); }

    /// Every closing screen calls it. Brings back the screen that it covered, or offers the next automatic popup.
    void OnDeactiveUI(const UIMono& mono);
    /// A screen that was closed has played its closing tween and is no longer drawn.
    void OnHidden(const UIMono& mono);
    /// The back key; says whether it was taken.
    bool OnABB();
    /// Closes the topmost stacked screen of a layer; says whether there is one.
    bool OnABBCanvas(eCanvasType type);
    void ClearABB() { ABB.clear(); }
    /// The scene changes: destroys every screen that is not on the `System` layer.
    void AllClear();

    // The notice dialog and the toasts. Texts are passed ready to be shown.

    void ActiveNotice(NoticeData noticeData);
    void ActiveNotice(std::string desc, Callback okCall, Callback cancelCall);
    void ActiveNotice(std::string desc, std::string okName, Callback okCall, std::string cancelName,
                      Callback cancelCall);
    void ActiveNotice(std::string desc, std::string okName, Callback okCall);
    void ActiveNoticeByConfirm(std::string desc, Callback okCall = nullptr);
    void ActiveNoticeByADS(std::string desc, Callback adsCall);
    void ActiveNoticeByCashValue(std::string desc, int cashValue, Callback okCall);
    /// A notice with one button that stays up, whatever is pressed and whichever notices follow.
    void ActiveNoticeByForcedUpdate(std::string desc, std::string okName, Callback okCall);

    /// Without the toast screen, nothing is shown.
    void ShowSystemMessage(std::string message);
    void ShowSystemMessageByKey(std::string_view key);
    /// Says that the player is short of a currency.
    void ShowSystemMessageByCost(eCostType costType);

    // The HUD. Without its screen, these do nothing.

    /// A widget that follows `target`. `set` gives it its record before it opens.
    template <class T>
    T* CreateHUD(Node& target, const std::type_identity_t<std::function<void(T&)>>& set = nullptr) {
        UIHUD* hud = Get<UIHUD>();
        return hud ? hud->CreateHUD<T>(target, set) : nullptr;
    }
    /// An amount of 0 or less, which is how the car reports its own wounds, is red.
    void CreateDamage(Vec3 worldPos, float damage);

    // Currency that flies to its counter, and is credited when it lands. Points are world points among the screens.

    /// Makes the effects ready.
    void OnLoadUIs(Callback endLoad);
    void OnRunParticleImage(eActionCostType costType, Vec2 start, Vec2 endPos, float addValue);
    void OnEndParticleImage(ParticleImage& effect);
    /// Lands everything that has been asked to fly.
    void OnStopAllParticleImages();

private:
    struct Fly {
        eActionCostType costType;
        Vec2 start, end;
        float value;
    };

    void StartOpen(eUIType type, OpenData data, bool isPreload, Callback loadCall);
    /// A scene change cancels the requests for the screens that it destroys.
    const Object& RequestOwner(eUIType type) const;
    Routine Open(const ScreenEntry& entry, OpenData data, bool isPreload, Callback loadCall);
    Routine DeactiveAfterOpens(eUIType type, int64_t lastOpen);
    void Close(eUIType type);
    Routine Load(const ScreenEntry& entry, OpenData data);
    void Cover(const UIMono& above);
    UIMono* TopOfLayer(eCanvasType layer) const;
    std::vector<Handle<UIMono>> LoadedScreens() const;

    void Launch(const Fly& fly);
    static void Credit(const Fly& fly);

    Handle<Camera> _worldCam;
    std::set<eUIType> _loading;
    int64_t _openCount = 0;
    std::map<eUIType, std::set<int64_t>> _waitingOpens;  // the numbers of the opens that have not been served yet
    std::unique_ptr<Object> _sceneRequests = std::make_unique<Object>();  // owns the opens that a scene change cancels

    std::vector<Handle<ParticleImage>> PoolParticleImgs;
    std::vector<Handle<ParticleImage>> ActiveParticleImgs;
    std::deque<Fly> _waitingFlies;  // asked for while their effect is still being loaded
};
