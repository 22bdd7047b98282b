#pragma once

#include "ui/UIBase.h"
#include "ui/UIType.h"

/// A second base for a screen whose code writes texts, which it must write again after a change of language.
class IUIMono_RefreshLanguage {
public:
    virtual void RefreshLanguage() = 0;

protected:
    ~IUIMono_RefreshLanguage() = default;
};

/// A screen: something that `UIManager` opens by type. It stands at the root of its template.
class UIMono : public UIBase {
public:
    virtual eUIType UIType() const = 0;
    /// The layer that the screen table gives its type.
    virtual eCanvasType CanvasType() const;
    /// It stays off the back-button stack, and neither covers nor is covered.
    virtual bool IgnoreABB() const { return false; }
    /// Whether the back key closes it. Read once for each press, so a screen may act on the key here.
    virtual bool IsDeactiveABB() { return true; }
    /// It is drawn behind the other screens of its canvas.
    virtual bool IsSetAsFirstSibling() const { return false; }

    // Reserved: the manager consults none of these.
    virtual bool IsMainUI() const { return false; }
    virtual bool IgnoreChangeKeyMap() const { return false; }
    virtual bool OnInputKeyMode() const { return false; }
    virtual void OnRefreshScreen() {}

    /// Another screen of its layer covers it: it closes, but keeps its place on the back-button stack.
    virtual void OverUI() { UIBase::DeactiveUI(true); }

    bool IsClosing() const override { return _isLeaving || UIBase::IsClosing(); }
    void DeactiveUI(bool isPlayAni) override;
    void OnComplateAni_Disable() override;

private:
    bool _isLeaving = false;  // the manager is being told of the close, which has not begun yet
    bool _isClosed = false;   // a close, not a cover, is under way
};

/// The base of the screen of one type:
///
///     class UIPopupOption final : public UIScreen<eUIType::Option> { ... };
///     class UIPopupReward final : public UIScreen<eUIType::Reward, UIMonoScroll<UIWeaponPerthnakhonSlot>> { ... };
///
/// Its overrides reach the base as `UIScreen::RefreshUI(data)`.
template <eUIType Type, class Base = UIMono>
class UIScreen : public Base {
public:
    static constexpr eUIType ScreenType = Type;

    eUIType UIType() const final { return Type; }
};
