/*
 * Opens, covers, closes and clears screens by type. Opening is a coroutine that may load the
 * screen, waits out a running tween or close, then puts it on its canvas, on the back stack `ABB`
 * and refreshes it. Each open holds a number in `_waitingOpens` until its screen is ready, and a
 * close waits for the numbers given before it. `UIDic` holds the loaded screens and `_loading` the
 * types on their way. Since these change between frames, the coroutines look them up again after a
 * wait. `AllClear` drops what belongs to the scene and keeps the `System` layer.
 */
#include <ranges>

#include "engine/render/Renderer.h"
#include "framework/assets/Resource.h"
#include "player/UserDataManager.h"
#include "player/tutorial/TutorialManager.h"
#include "ui/ScreenTable.h"
#include "ui/UIManager.h"
#include "ui/widgets/ContentGates.h"

namespace {

// The type must be in the screen table, because the result of `Find` is dereferenced without a
// test. `StartOpen` checks this before it asks for an owner.
bool OutlivesScene(eUIType type) {
    return ScreenEntry::Find(type)->canvas == eCanvasType::System;
}

void OfferNextPopup() {
    // The consent popup closes before there is a record.
    if (HasPlayerRecord()) UserDataManager::Instance().OpenPopups();
}

}  // namespace

void UIManager::ActiveUI(eUIType type, OpenData data, Callback loadCall) {
    StartOpen(type, std::move(data), false, std::move(loadCall));
}

void UIManager::Preload(eUIType type, OpenData data) {
    StartOpen(type, std::move(data), true, nullptr);
}

void UIManager::StartOpen(eUIType type, OpenData data, bool isPreload, Callback loadCall) {
    const ScreenEntry* entry = ScreenEntry::Find(type);
    if (!entry) return Log::Error("unDefined type Error {}", EnumName(type));
    if (!CanvasData) return Log::Debug("{} is not opened: there are no canvases yet", EnumName(type));
    Routines::Start(RequestOwner(type), Open(*entry, std::move(data), isPreload, std::move(loadCall)));
}

// The manager itself owns requests for `System` screens. The others belong to `_sceneRequests`,
// which `AllClear` replaces.
const Object& UIManager::RequestOwner(eUIType type) const {
    return OutlivesScene(type) ? static_cast<const Object&>(*this) : *_sceneRequests;
}

Routine UIManager::Open(const ScreenEntry& entry, OpenData data, bool isPreload, Callback loadCall) {
    // Numbers only grow, so the first element of a type's set is its oldest waiting open and the
    // last its newest.
    const int64_t number = ++_openCount;
    _waitingOpens[entry.type].insert(number);
    // A second open of the same type finds it in `_loading` and waits below instead of making
    // another instance.
    if (!Get(entry.type) && !IsLoading(entry.type)) co_await Load(entry, data);
    while (IsLoading(entry.type)) co_await NextFrame();

    // Kept as a handle and tested on every pass, since the screen may be destroyed during the
    // wait.
    const Handle<UIMono> screen = Get(entry.type);
    while (screen && screen->IsActive() && (screen->IsPlayingAnim() || screen->IsClosing())) co_await NextFrame();
    // This comes before the test for a failed load, or a close waiting for this number would never
    // run. No wait lies between here and `RefreshUI`, so such a close finds the screen already
    // refreshed.
    _waitingOpens[entry.type].erase(number);
    if (!screen) co_return;

    JoinCanvas(true, *screen);
    // A preloaded screen is loaded and on its canvas, but it covers nothing, is not refreshed and
    // does not enter the back stack.
    if (isPreload) co_return;

    if (!screen->IgnoreABB()) {
        if (screen->CanvasType() != eCanvasType::Popup) Cover(*screen);
        // A type is listed at most once. A covered screen kept its place, so reopening it must not
        // add a second entry.
        if (std::ranges::find(ABB, entry.type) == ABB.end()) ABB.push_back(entry.type);
    }
    screen->RefreshUI(data);

    if (!loadCall) co_return;
    co_await NextFrame();
    loadCall();
}

Routine UIManager::Load(const ScreenEntry& entry, OpenData data) {
    // Marked before the first wait, so that no other open can start a load of this type in the
    // meantime.
    _loading.insert(entry.type);
    const std::string path = fmt::format("UI/Bundles/Prefabs/{}", entry.path);

    Handle<UIMono> screen;
    if (entry.IsCommon()) {
        screen = Resource::InstantiateAndLoadByArt<UIMono>(eAssetBundlePathType::Common, path);
    } else {
        // A flag apart from `screen`, so that a null instance also ends the wait. The callback
        // writes to locals of this coroutine, which therefore has to stay in the loop until it has
        // run.
        bool hasArrived = false;
        Resource::InstantiateAsyncByArtPath<UIMono>(*_sceneRequests, eAssetBundlePathType::InGame, path,
                                                    [&](UIMono* instance) {
                                                        screen = instance;
                                                        hasArrived = true;
                                                    });
        while (!hasArrived) co_await NextFrame();
    }

    // After a failed load `UIDic` gets no entry, and the waiting opens end when `Get` returns
    // null.
    if (screen) {
        screen->Init(data);
        UIDic[entry.type] = screen;
        JoinCanvas(true, *screen);
    }
    // The type counts as loading for one more frame after `Init`, which holds back every open that
    // waits for it.
    co_await NextFrame();
    _loading.erase(entry.type);
}

void UIManager::Cover(const UIMono& above) {
    for (UIMono* other : LoadedScreens()) {
        if (!other || other == &above || other->IgnoreABB() || other->CanvasType() != above.CanvasType()) continue;
        // `OverUI` leaves the type in `ABB`, which is how `OnDeactiveUI` can bring the screen back
        // later.
        if (other->IsActive() && !other->IsClosing()) other->OverUI();
    }
}

void UIManager::Deactive(eUIType type) {
    // A close follows the opens asked for before it, which may still wait for the load or for a tween.
    if (const std::set<int64_t>& waiting = _waitingOpens[type]; !waiting.empty()) {
        return Routines::Start(RequestOwner(type), DeactiveAfterOpens(type, *waiting.rbegin()));
    }
    Close(type);
}

// With opens 4 and 6 waiting, `lastOpen` is 6: the close waits until both are gone, but an open
// numbered 7 does not delay it. If `AllClear` erases the set meanwhile, the lookup yields an empty
// one and the wait ends.
Routine UIManager::DeactiveAfterOpens(eUIType type, int64_t lastOpen) {
    while (!_waitingOpens[type].empty() && *_waitingOpens[type].begin() <= lastOpen) co_await NextFrame();
    Close(type);
}

void UIManager::Close(eUIType type) {
    if (!IsActivate(type)) return;
    // A screen already closing is not told again, though its type still leaves the stack.
    if (UIMono* screen = Get(type); !screen->IsClosing()) screen->Deactive(true);
    std::erase(ABB, type);
}

// Null both for a type never loaded and for one whose handle has become empty.
UIMono* UIManager::Get(eUIType type) const {
    const auto entry = UIDic.find(type);
    return entry != UIDic.end() ? entry->second.Get() : nullptr;
}

bool UIManager::IsActivate(eUIType type) const {
    const UIMono* screen = Get(type);
    return screen && screen->IsActive();
}

void UIManager::OnDeactiveUI(const UIMono& mono) {
    // The closing screen must leave first, or `TopOfLayer` would find it instead of the one
    // beneath. With A, popup P and B on the stack, A and B sharing a layer, closing B reopens A.
    std::erase(ABB, mono.UIType());
    const eCanvasType layer = mono.CanvasType();
    if (layer == eCanvasType::Popup) return OfferNextPopup();

    // Screens of other layers may lie between the two: a popup that opened while this screen was loading, or those
    // through which the tutorial overlay leads the player.
    if (const UIMono* next = TopOfLayer(layer)) ActiveUI(next->UIType());
}

void UIManager::OnHidden(const UIMono& mono) {
    // A popup's pages, such as the prizes and chests of the daily gifts, go with the first frame that no longer draws
    // them, once its closing tween has played, rather than lie beside those of what comes next until they have gone
    // undrawn for a while. One that another covers may come back, and keeps them.
    if (mono.CanvasType() == eCanvasType::Popup && Renderer::Exists()) Renderer::Get().DropUndrawnTextures();
}

UIMono* UIManager::TopOfLayer(eCanvasType layer) const {
    for (const eUIType type : ABB | std::views::reverse) {
        if (UIMono* screen = Get(type); screen && screen->CanvasType() == layer) return screen;
    }
    return nullptr;
}

// False for an empty stack, a running tutorial, or a top screen that is inactive or in a tween. A
// screen that refuses the key through `IsDeactiveABB` still yields true.
bool UIManager::OnABB() {
    if (ABB.empty() || (TutorialManager::IsLoad() && TutorialManager::Instance().IsDoing())) return false;
    UIMono* top = GetCurUI();
    if (!top) return true;
    if (!top->IsActive() || top->IsPlayingAnim()) return false;
    if (top->IsDeactiveABB()) top->OnClickClose();
    return true;
}

bool UIManager::OnABBCanvas(eCanvasType type) {
    UIMono* screen = TopOfLayer(type);
    if (!screen) return false;
    // Off the stack before the click handler runs. Unlike `OnABB`, this asks neither
    // `IsDeactiveABB` nor whether a tween is playing.
    std::erase(ABB, screen->UIType());
    screen->OnClickClose();
    return true;
}

void UIManager::AllClear() {
    // Emptied first, so that a screen reporting its close during the loop finds nothing beneath it
    // to reopen.
    ABB.clear();
    for (UIMono* screen : LoadedScreens()) {
        if (!screen || screen->CanvasType() == eCanvasType::System) continue;
        Log::Debug("clear ui {}", EnumName(screen->UIType()));
        screen->Destroy();
        screen->GetNode().Destroy();
    }
    std::erase_if(UIDic, [](const auto& entry) { return !entry.second; });

    _sceneRequests = std::make_unique<Object>();
    // A mark left by a load that never finishes would make every later open of that type wait
    // forever. A number left in `_waitingOpens` would do the same to closes.
    std::erase_if(_loading, [](eUIType type) { return !OutlivesScene(type); });
    std::erase_if(_waitingOpens, [](const auto& opens) { return !OutlivesScene(opens.first); });
}
