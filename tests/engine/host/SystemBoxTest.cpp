#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/host/SystemBox.h"

namespace {

TEST(SystemBoxTest, BreaksTextIntoLinesNoWiderThanAsked) {
    struct Case {
        std::string_view text, lines;
    };
    const Case cases[] = {
        {"Cannot read it", "Cannot read it"},
        // A path that fits on a line has one of its own; one that does not is broken after its slashes.
        {"Cannot read /home/ann/game/settings.json, line 1", "Cannot read\n/home/ann/game/\nsettings.json, line 1"},
        {"Cannot read /home/ann/prefs.json: bad", "Cannot read\n/home/ann/prefs.json:\nbad"},
        {"Cannot save it.\n\nAll is lost.", "Cannot save it.\n\nAll is lost."},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuv\nwxyz"},
        // A character of Japanese takes two columns, and a line may end after any.
        {"最後に保存してからの進行は失われます。", "最後に保存してからの進\n行は失われます。"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(SystemBox::BreakLines(text, 22), lines) << text;
}

TEST(SystemBoxTest, DrawsOnlyScriptsWhoseCharactersStandAloneAndThatTheLocaleEncodes) {
    const char* kept = std::getenv("LC_ALL");
    const std::string locale = kept ? kept : "";
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_TRUE(SystemBox::CanDraw("Der Datenträger ist voll"));
    EXPECT_TRUE(SystemBox::CanDraw("最後に保存してからの進行は失われます。"));
    EXPECT_TRUE(SystemBox::CanDraw("上次儲存之後的進度已遺失。"));
    EXPECT_TRUE(SystemBox::CanDraw("마지막으로 저장한 뒤의 진행은 사라집니다."));
    EXPECT_FALSE(SystemBox::CanDraw("ไม่สามารถบันทึก"));
    setenv("LC_ALL", "C", 1);
    EXPECT_TRUE(SystemBox::CanDraw("The disk is full"));
    EXPECT_FALSE(SystemBox::CanDraw("Der Datenträger ist voll"));
    kept ? setenv("LC_ALL", locale.c_str(), 1) : unsetenv("LC_ALL");
}

}  // namespace
