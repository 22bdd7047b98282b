/*
 * Builds the notice dialogs and sends toasts. The notice variants start from `NoticeOf`, change
 * what differs and end in the overload that takes a `NoticeData`, which opens the `Notice` screen
 * with it. Toasts skip that path and go straight to the toast screen if it is loaded.
 */
#include "tables/TableEnums.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/overlays/UISystemMessage.h"

namespace {

std::string TextOf(std::string_view key) {
    return TableManager::Instance().GetString(key);
}

// Fills in the common title and button labels, which variants may overwrite. The texts are looked
// up when the notice is asked for, so one that is still waiting to open keeps the language of that
// moment.
NoticeData NoticeOf(std::string desc, std::vector<eButtonType> buttons, UIManager::Callback okCall) {
    NoticeData notice;
    notice.Title = TextOf("POPUP_TITLE_01");
    notice.Desc = std::move(desc);
    notice.Ok = TextOf("POPUP_CONFIRM");
    notice.Cancel = TextOf("POPUP_CANCEL");
    notice.BtnTypes = std::move(buttons);
    notice.OkCall = std::move(okCall);
    return notice;
}

}  // namespace

void UIManager::ActiveNotice(NoticeData noticeData) {
    // The record turns into an `OpenData` here, and the screen gets it back by asking for
    // `NoticeData`.
    ActiveUI(eUIType::Notice, std::move(noticeData));
}

// Only supplies the standard labels; the overload with named buttons does the rest.
void UIManager::ActiveNotice(std::string desc, Callback okCall, Callback cancelCall) {
    ActiveNotice(std::move(desc), TextOf("POPUP_CONFIRM"), std::move(okCall), TextOf("POPUP_CANCEL"),
                 std::move(cancelCall));
}

void UIManager::ActiveNotice(std::string desc, std::string okName, Callback okCall, std::string cancelName,
                             Callback cancelCall) {
    // `BtnTypes` says which buttons the notice asks for. The `Ok` and `Cancel` labels are set even
    // in notices that list only one of them.
    NoticeData notice = NoticeOf(std::move(desc), {eButtonType::Cancel, eButtonType::Ok}, std::move(okCall));
    notice.Ok = std::move(okName);
    notice.Cancel = std::move(cancelName);
    notice.CancelCall = std::move(cancelCall);
    ActiveNotice(std::move(notice));
}

void UIManager::ActiveNotice(std::string desc, std::string okName, Callback okCall) {
    NoticeData notice = NoticeOf(std::move(desc), {eButtonType::Ok}, std::move(okCall));
    notice.Ok = std::move(okName);
    ActiveNotice(std::move(notice));
}

void UIManager::ActiveNoticeByConfirm(std::string desc, Callback okCall) {
    ActiveNotice(NoticeOf(std::move(desc), {eButtonType::Ok}, std::move(okCall)));
}

void UIManager::ActiveNoticeByADS(std::string desc, Callback adsCall) {
    // The callback travels in `OkCall`, although the button is of type `ADS`; the cash notice does
    // the same with `CashBtn`.
    ActiveNotice(NoticeOf(std::move(desc), {eButtonType::Cancel, eButtonType::ADS}, std::move(adsCall)));
}

void UIManager::ActiveNoticeByCashValue(std::string desc, int cashValue, Callback okCall) {
    NoticeData notice = NoticeOf(std::move(desc), {eButtonType::Cancel, eButtonType::CashBtn}, std::move(okCall));
    notice.CashValue = cashValue;
    ActiveNotice(std::move(notice));
}

void UIManager::ActiveNoticeByForcedUpdate(std::string desc, std::string okName, Callback okCall) {
    NoticeData notice = NoticeOf(std::move(desc), {eButtonType::Ok}, std::move(okCall));
    notice.Ok = std::move(okName);
    // The flag is what sets this apart from the one-button notice with a named button.
    notice.IsForced = true;
    ActiveNotice(std::move(notice));
}

void UIManager::ShowSystemMessage(std::string message) {
    // A message is not kept for later: if the toast screen is not loaded at this moment, it is
    // dropped.
    if (auto* toasts = Get<UISystemMessage>()) toasts->StartMsg(std::move(message));
}

void UIManager::ShowSystemMessageByKey(std::string_view key) {
    ShowSystemMessage(TextOf(key));
}

void UIManager::ShowSystemMessageByCost(eCostType costType) {
    switch (costType) {
        case eCostType::GOLD: return ShowSystemMessageByKey("MESSAGE_05");
        case eCostType::CRYSTAL: return ShowSystemMessageByKey("MESSAGE_02");
        case eCostType::GEAR: return ShowSystemMessageByKey("MESSAGE_12");
        // Both kinds of boss key share one message, so either gives "MESSAGE_04".
        case eCostType::FREE_BOSS_KEY:
        case eCostType::CASH_BOSS_KEY: return ShowSystemMessageByKey("MESSAGE_04");
        default: return ShowSystemMessage("");
    }
}
