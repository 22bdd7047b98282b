#pragma once

/// A survivor's figures before a level-up, for the screens that show what it changed.
struct UnitLvupData {
    int PrevLv = 0;
    int PrevATK = 0;  // per myriad
    int PrevHP = 0;   // per myriad
    int GroupID = 0;
};
