#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/OpenData.h"

enum class eButtonType { None, Ok, Cancel, ADS, CashBtn };

/// What the notice dialog shows and does.
struct NoticeData : IUIMonoData {
    std::string Title;
    std::string Desc;
    std::string Ok;      // the caption of that button
    std::string Cancel;  // likewise
    int CashValue = 0;   // crystals, on the price button
    std::vector<eButtonType> BtnTypes;
    std::function<void()> OkCall;      // for the OK, watch-ad and price buttons
    std::function<void()> CancelCall;  // for the cancel button and the back key
    bool IsForced = false;             // no button closes it and no other notice replaces it
};
