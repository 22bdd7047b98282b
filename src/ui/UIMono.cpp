#include "ui/UIMono.h"

#include <utility>

#include "ui/ScreenTable.h"
#include "ui/UIManager.h"

eCanvasType UIMono::CanvasType() const {
    const ScreenEntry* entry = ScreenEntry::Find(UIType());
    return entry ? entry->canvas : eCanvasType::None;
}

void UIMono::DeactiveUI(bool isPlayAni) {
    // The next automatic popup may be this very screen: its opening has to wait for this close.
    _isLeaving = true;
    UIManager::Instance().OnDeactiveUI(*this);
    _isLeaving = false;
    _isClosed = true;
    UIBase::DeactiveUI(isPlayAni);
}

void UIMono::OnComplateAni_Disable() {
    UIBase::OnComplateAni_Disable();
    if (std::exchange(_isClosed, false)) UIManager::Instance().OnHidden(*this);
}
