/*
 * Leads from a question to one of two closing pages, with _depth deciding what a key means. On the
 * question, OK goes on to the request and NO to the thanks; on either of those both keys close the
 * popup.
 */
#include "screens/system/UIPopupReview.h"

#include "engine/scene/Fields.h"
#include "platform/Providers.h"
#include "platform/services/StoreReviewService.h"
#include "ui/widgets/Activate.h"

namespace {

const RegisterComponent<UIPopupReview> UIPopupReviewType("UIPopupReview");

StoreReviewService& Store() {
    return *Providers::Get().storeReview;
}

// Without information from the store nothing is launched. It uses no popup, so the answer may come
// after closing.
void LaunchReview(const std::optional<std::string>& information) {
    if (information) Store().LaunchReviewFlow(*information);
}

}  // namespace

void UIPopupReview::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    _hasStore->SetValue(Store().IsAvailable());
    SetDepth(Page::Question);
}

void UIPopupReview::OnClick(std::string_view key) {
    if (key != "OK" && key != "NO") return UIScreen::OnClick(key);

    const bool isYes = key == "OK";
    if (_depth == Page::Question) return SetDepth(isYes ? Page::Request : Page::Thanks);
    if (_depth == Page::Request && isYes) Store().RequestReviewFlow(LaunchReview);
    DeactiveUI(true);
}

// On the first page the key turns to the thanks instead of closing; a second press closes.
bool UIPopupReview::IsDeactiveABB() {
    if (_depth != Page::Question) return true;
    SetDepth(Page::Thanks);
    return false;
}

void UIPopupReview::SetDepth(Page page) {
    _depth = page;
    (page == Page::Question ? _depth01 : page == Page::Request ? _depth02 : _depth03)->SetValue(true);
}

void UIPopupReview::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Depth01", _depth01);
    fields("Depth02", _depth02);
    fields("Depth03", _depth03);
    fields("HasStore", _hasStore);
}
