#pragma once

#include <vector>

#include "screens/lobby/ILobbyParts.h"
#include "ui/UIMono.h"

class Activate;
class Image;
class UITapGroup;

namespace Lobby {

struct Data : IUIMonoData {
    ePartsType PageType = ePartsType::BATTLE;
};

}  // namespace Lobby

/// The screen between battles, shown over the battle scene: a bar of five tabs, and a menu that slides in from the
/// left.
class UILobby final : public UIScreen<eUIType::Lobby>, public IUIMono_RefreshLanguage {
public:
    static constexpr float MenuTime = 0.1f;  // seconds
    static constexpr float MenuDimAlpha = 0.75f;

    void Init(const OpenData& data) override;
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    void RefreshLanguage() override;
    bool IsPlayingAnim() const override;
    /// The back key closes the menu, else returns to the battle tab, else opens the options. The lobby stays.
    bool IsDeactiveABB() override;
    void OnClick(std::string_view key) override;

    ePartsType CurrentTab() const;
    /// Shows the tab of that `ePartsType`, unless it is the current one.
    void OnTap(int idx);
    void RefreshCurrentUI();

    /// Where coins fly to.
    Vec2 GoldPos() const;
    /// Where a dragged box is dropped to scrap it.
    Node* TrashObject() const;

    void Fields(FieldList& fields) override;

private:
    /// Null when no part is of that type.
    UIBase* Part(ePartsType type) const;
    void SlideMenu(bool isOpen);
    void ResetMenu();
    Vec2 MenuPlace(bool isOpen) const;

    Handle<UITapGroup> Tap;
    Handle<Node> CenterTf;  // each child is a part
    Handle<Node> _menuDoTarget;
    Handle<Image> _menuDoImgTarget;  // behind the menu, and shown exactly while that is open
    std::vector<Handle<Image>> _mainIcons;
    Handle<Activate> _isStage;

    std::vector<Handle<UIBase>> Parts;  // each is also an ILobbyParts
};
