#include "ui/UIMono.h"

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
    UIBase::DeactiveUI(isPlayAni);
}
