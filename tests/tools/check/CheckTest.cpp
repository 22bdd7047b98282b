/*
 * Runs the content checks on copies of the shipped content folder, first untouched and then with
 * something broken. A test makes a Content, changes a file through Edit or Write, and looks for
 * the expected text among the findings that Check returns. Edit also gives the file and line of
 * its change, so a test can demand that the finding points there. The table-driven tests make a
 * new copy for each case, so one break cannot leak into the next.
 */
#include <gmock/gmock.h>

#include "check/Checks.h"
#include "engine/Engine.h"
#include "engine/base/TempFolder.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A copy of the shipped content, which a test breaks, and the checks run on it.
class Content {
public:
    // The copy takes the subfolders too. Edit and Write work under _root, so the shipped files
    // stay as they are.
    Content() {
        std::filesystem::copy(EngineOptions::DefaultContentFolder(), _root.Root(),
                              std::filesystem::copy_options::recursive);
    }

    /// Replaces `from`, which must stand once in that file, and gives "file:line: " of the change.
    std::string Edit(const std::string& file, std::string_view from, std::string_view to) {
        // A file that cannot be read counts as empty text, which the expectation below then
        // reports as a text that was not found.
        std::string text = ReadFile(_root.Root() / file).value_or("");
        const size_t at = text.find(from);
        // The second search starts one past the first hit, so it catches an overlapping repeat as
        // well. EXPECT_TRUE does not leave the function, so a missing text needs its own return
        // below, before `at` is used as a position.
        EXPECT_TRUE(at != text.npos && text.find(from, at + 1) == text.npos) << from << " in " << file;
        if (at == text.npos) return {};
        const auto line = std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(at), '\n') + 1;
        text.replace(at, from.size(), to);
        _root.Write(file, text);
        return fmt::format("{}:{}: ", file, line);
    }
    void Write(const std::string& file, std::string_view text) { _root.Write(file, text); }
    std::vector<std::string> Check() const { return CheckContent({.contentFolder = _root.Root()}); }

private:
    TempFolder _root;
};

// The baseline for the other tests. If the untouched copy already gave findings, a match in a
// broken copy could come from the content itself.
TEST(CheckTest, TheShippedContentIsSound) {
    EXPECT_THAT(Content().Check(), IsEmpty());
}

TEST(CheckTest, EachFaultNamesItsFileAndLine) {
    // One edit for each case and a part of the finding that it must cause. The first turns
    // 10001,10002, into 10001,10999, and wants "row 10001: StageTable has no row 10999" on that
    // line. `from` must hold enough of the row to stand once in the file, as Edit demands.
    const struct {
        const char *file, *from, *to, *finding;
    } cases[] = {
        // What does not resolve, or does not read.
        {"tables/StageTable.csv", "10001,10002,", "10001,10999,", "row 10001: StageTable has no row 10999"},
        {"tables/EnemyTable.csv", "1101,11,1,1,100,60,1.6,1001,0,1,Walker,", "1101,11,1,1,100,60,1.6,1001,0,1,Walkr,",
         "row 1101: there is no template Units/Enemys/Prefabs/Walkr"},
        {"strings/ui.csv", "KIT_WATCH,보기,Watch,見る,观看,觀看,Ansehen,Regarder,Ver,ดู,",
         "KIT_WATCH,보기,Watch,見る,观看,觀看,Ansehen,Regarder,Ver,,", "KIT_WATCH in Thai is missing"},
        {"strings/ui.csv", "KIT_WATCH,보기,Watch,見る", "KIT_WATCH,보기,Watch {0},見る",
         "KIT_WATCH in Korean has other"},
        {"templates/Units/Barracks/Barrack.xml", "<Animator Clips=", "<Animator Clip=", "<Animator> has no field Clip"},
        {"tables/TutorialTable.csv", "TabBar/TabWeapon", "TabBar/TabWeapons", "there is no node"},
        {"animations/Heads/Shoot_TYPE_01.xml", "0.07:3", "0.07:three", "rot cannot be"},
        // An anchor at an edge puts the pivot there, about which a turning picture then circles.
        {"templates/screens/ETC/Popup_Data.xml", R"(<Image name="Light" size="340")",
         R"(<Image name="Light" anchor="top" size="340")",
         "Light: the clip Turn turns it all the way round about a point"},
        // Assumptions of the rules.
        {"tables/WaveUnitTable.csv", "1011,101,0,12,", "1011,101,12,12,", "row 1011: it must end after it starts"},
        {"tables/BossTable.csv", "1,70000,0,1500,12000,2.5,1,1,", "1,70000,0,1500,12000,2.5,1,3,",
         "row 1: AIType must be"},
        // A crate's picture in the shop is the chest that it opens, which goes by its kind.
        {"tables/GachaTable.csv", "GACHA_SALVAGE_INFO,Icon_Chest_Blue", "GACHA_SALVAGE_INFO,Icon_Chest_Wood",
         "row 3002: a crate of ALL opens Img_Chest_Blue, so its Icon must be Icon_Chest_Blue"},
        {"tables/GachaTable.csv", "3004,True,True,MELEE,", "3004,True,True,LEADER,",
         "row 3004: a crate of LEADER opens Img_Chest_Yellow, so its Icon must be Icon_Chest_Yellow"},
        // Cells that import as no text.
        {"strings/ui.csv", "KIT_WATCH,보기,Watch,見る,观看,觀看,Ansehen,Regarder,Ver,ดู,",
         "KIT_WATCH,보기,Watch,見る,观看,觀看,Ansehen,Regarder,Ver,None,",
         "KIT_WATCH in Thai is missing: \"None\" stands for no text"},
        {"strings/ui.csv", "KIT_WATCH,보기,Watch,", "KIT_WATCH,보기,0,", "KIT_WATCH in English is missing"},
        {"strings/ui.csv", "KIT_WATCH,보기,", "NONE,보기,", "the key \"NONE\" stands for no key"},
        // Texts that promise clips of a grade or better.
        {"tables/GachaTable.csv", "3012,False,False,ALL,12,0,0,0,0,", "3012,False,False,ALL,12,0,0,0,100,",
         "row 3012: REWARD_INFO_CLIP_EPIC promises clips of EPIC (\"Epic\") or better, but it gives MAGIC"},
        {"tables/AttendTable.csv", "72,7,False,CLIP_GACHA,REWARD_INFO_CLIP_EPIC,4,",
         "72,7,False,CLIP_GACHA,REWARD_INFO_CLIP_EPIC,3,", "row 72: REWARD_INFO_CLIP_EPIC promises"},
        {"tables/AttendTable.csv", "61,6,False,GEAR,REWARD_INFO_GEAR,", "61,6,False,GEAR,REWARD_INFO_CLIP_EPIC,",
         "row 61: REWARD_INFO_CLIP_EPIC promises clips of EPIC (\"Epic\") or better, but it gives none"},
        {"tables/PassItemTable.csv", "205,2,5,62051,,REWARD_INFO_CLIP_EPIC", "205,2,5,61051,,REWARD_INFO_CLIP_EPIC",
         "row 205: REWARD_INFO_CLIP_EPIC promises clips of EPIC (\"Epic\") or better, but it gives RARE"},
        {"strings/game.csv", "A random clip, Good or better.", "A random clip, Rare or better.",
         "REWARD_INFO_CLIP_RARE in English promises RARE but does not name it"},
        {"strings/game.csv", "คลิปสุ่ม ระดับเอปิกขึ้นไป", "คลิปสุ่ม ระดับหายากขึ้นไป",
         "REWARD_INFO_CLIP_EPIC in Thai promises EPIC"},
        {"tables/PassTable.csv", "PASS_ROAD_INFO,8760,", "PASS_ROAD_INFO,240,",
         "row 6001: it ends before a player can reach its last level, which takes 11 whole days"},
        {"remote_config.json", R"("Days": 7,)", R"("Days": 5,)",
         "EventMission: it runs 5 days, fewer than the 7 of event 1"},
    };
    for (const auto& fault : cases) {
        // The cases have no titles, so a failure is told apart by the text that was replaced.
        SCOPED_TRACE(fault.from);
        Content broken;
        const std::string place = broken.Edit(fault.file, fault.from, fault.to);
        // One finding must hold both the place and the text; two findings with one of them each do
        // not pass. Further findings are allowed, as an edit may break more than one rule.
        EXPECT_THAT(broken.Check(), Contains(AllOf(HasSubstr(place), HasSubstr(fault.finding))));
    }
}

TEST(CheckTest, AClipIsReadEvenWhileNoRowNamesIt) {
    Content broken;
    broken.Write("animations/Bodys/Shoot_TYPE_09.xml",
                 "<Clip length=\"0.3\">\n  <Track node=\"body\" rot=\"x\"/>\n</Clip>");
    EXPECT_THAT(broken.Check(), Contains(HasSubstr("animations/Bodys/Shoot_TYPE_09.xml:2: <Track>: rot cannot be")));
}

TEST(CheckTest, AClipGachaIsComparedWithTheTextOfEachRowThatDrawsIt) {
    Content broken;
    // The place that Edit returns is dropped, because the finding belongs to another file. The
    // constant goes from 3011 to 3001, and row 51 in AttendTable.csv, whose text promises RARE, is
    // then found to give NORMAL. Contains gets a plain string here, so the whole message must
    // match.
    broken.Edit("tables/ETCTable.csv", "AttendClipGachaTID,3011,", "AttendClipGachaTID,3001,");
    EXPECT_THAT(broken.Check(),
                Contains("tables/AttendTable.csv:6: row 51: REWARD_INFO_CLIP_RARE promises clips of RARE (\"Good\") or "
                         "better, but it gives NORMAL (\"Common\")"));
}

TEST(CheckTest, ARuleOfAWholeTableIsReportedOnItsFirstLine) {
    Content broken;
    broken.Edit("tables/ETCTable.csv", "StartStageTID,", "StartStageID,");
    EXPECT_THAT(broken.Check(), Contains("tables/ETCTable.csv:1: the constant \"StartStageTID\" is missing"));
}

TEST(CheckTest, ASceneObjectIsFollowedFromTheTopOfTheScene) {
    const struct {
        const char* target;
        bool exists;
    } cases[] = {
        {"Main", true},
        {"Main/PlayerStartPos", true},
        {"Map_01/Barracks", true},
        {"BossMap_02/Backdrop", true},
        {"Main/Barracks", false},
        {"Map_01/Backdrop/Barracks", false},
        {"PlayerStartPos", false},
        {"Nowhere/Main", false},
    };
    // A path must begin at the top of the scene and name each step down. Main/PlayerStartPos is
    // found, but PlayerStartPos alone is not, and Map_01/Barracks is found, but not with Backdrop
    // put between the two.
    for (const auto& step : cases) {
        SCOPED_TRACE(step.target);
        Content broken;
        const std::string place =
            broken.Edit("tables/TutorialTable.csv", "Canvas_01/UI_Main/TabBar/TabShop", step.target);
        // The same full message is demanded or ruled out. For a target that exists, other findings
        // do not matter.
        const auto missing = Contains(fmt::format("{}row 6: there is no node {}", place, step.target));
        if (step.exists) {
            EXPECT_THAT(broken.Check(), Not(missing));
        } else {
            EXPECT_THAT(broken.Check(), missing);
        }
    }
}

}  // namespace
