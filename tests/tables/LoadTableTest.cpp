/*
 * Runs the manager's load routines over engine frames and checks the tables, texts, fonts and
 * errors that result. A test first changes files in its copy of the content if it needs to, then
 * hands a routine to Run, and afterwards asks the manager. Progress arrives through the observer
 * events and is collected in the fixture. The last test goes on from a loaded row to a record that
 * binds it and stores its badge in the preferences.
 */
#include "engine/text/Fonts.h"
#include "framework/assets/AssetBundle.h"
#include "framework/events/ObserverManager.h"
#include "framework/options/OptionValues.h"
#include "platform/PreferenceStore.h"
#include "support/EngineFixture.h"
#include "tables/InfoTable.h"
#include "tables/rows/ShopTables.h"
#include "tables/rows/StringTableData.h"
#include "tables/rows/WeaponTables.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int SheetCount = 40;

/// The start-up load, on a copy of the game's own sheets that a test may spoil first.
class LoadTableTest : public EngineFixture, public Object {
protected:
    LoadTableTest()
        : EngineFixture(R"({"layers": ["Default"], "fonts": {
            "Korean": ["Hangul.ttf", "Noto Sans CJK KR"], "Hangul.ttf": ["Noto Sans CJK KR"]}})") {
        const Path shipped = EngineOptions::DefaultContentFolder();
        for (const char* name : {"catalogue.xml", "tables", "strings"}) {
            std::filesystem::copy(shipped / name, content.Root() / name);
        }
        // The sheets are in the content folder before the engine restarts on it.
        Restart();
        AssetBundle::Clear();
        events.Init();
        // The listener is in place before a test can start a load, so the first report is not
        // lost.
        events.AddListener<eObserverType::LoadAssetBundle>(this, &LoadTableTest::OnProgress);
        manager.Init();
    }

    void Run(Routine routine) {
        Routines::Start(manager, std::move(routine));
        // The load is spread over frames, and the tests look at its result right after these four.
        RunFrames(4);
    }

    void WriteTexts(const char* file, std::string_view rows) {
        content.Write(file, fmt::format("{}\n{}", fmt::join(StringTableData::Columns, ","), rows));
    }

    void OnProgress(bool, int done, int all) { progress.emplace_back(done, all); }

    // Members are destroyed in reverse order, so the manager goes before the events, assets and
    // preferences it was used with.
    TempFolder data;
    PreferenceStore preferences{data.Root()};
    AssetBundle assets;
    ObserverManager events;
    TableManager manager;
    std::vector<std::pair<int, int>> progress;
};

// The smallest record with a badge key. It counts the calls of LoadDatas and lets a test set the
// id that a saved record would bring along.
struct Weapon : InfoTable<WeaponTableData> {
    std::string _newKey() const override { return fmt::format("Weapon_{}", TID()); }
    void LoadDatas() override { ++loads; }
    void SetStoredTID(int tid) { _TID = tid; }

    int loads = 0;
};

}  // namespace

TEST_F(LoadTableTest, LoadsAndLinksTheShippedSheetsWithoutAnError) {
    Run(manager.LoadTable());

    EXPECT_TRUE(manager.IsUpdate());
    EXPECT_EQ(manager.LoadCount(), SheetCount);
    // Forty sheets give 38 reports, and still the last one reads 40 of 40.
    ASSERT_EQ(progress.size(), SheetCount - 2u);
    EXPECT_EQ(progress.back(), std::pair(SheetCount, SheetCount));
    EXPECT_EQ(manager.AppName(), "Scrapline");
    EXPECT_FALSE(manager.GetAllTableData<CurrencyTableData>().at(0)->Items.empty());
}

TEST_F(LoadTableTest, EndsAndReportsWhenSheetsAreMissingOrBroken) {
    std::filesystem::remove(content.Root() / "tables/GunTable.csv");
    std::filesystem::remove(content.Root() / "strings/ui.csv");
    content.Write("tables/BoxTable.csv", "ID,GroupID,Level,NeedGold,HP,Path\n1,1,1,x,5,\n2,1,1,5,10,\n2,1,1,5,20,");
    Run(manager.LoadTable());

    EXPECT_TRUE(manager.IsUpdate());
    EXPECT_THAT(log.TakeErrors(),
                AllOf(HasSubstr("tables/GunTable.csv"), HasSubstr("strings/ui.csv"),
                      HasSubstr("BoxTable.csv:2: column NeedGold"), HasSubstr("BoxTable.csv:4: column ID")));
    EXPECT_EQ(manager.GetTable<BoxTableData>(2)->HP, 10);
}

TEST_F(LoadTableTest, ALanguageChangeReplacesTextsAndFontsButNotRowsOrTheAppName) {
    WriteTexts("strings/game.csv", "app_name,이름,Name\nBOTH,가,game\nENGLISH,,only");
    // BOTH is in the two files. The text from game.csv stays and the repeat is logged.
    WriteTexts("strings/ui.csv", "BOTH,,ui\nOK,확인,OK");
    Run(manager.LoadTable());
    EXPECT_THAT(log.TakeErrors(), HasSubstr("중복된 키 값 : BOTH"));
    EXPECT_EQ(manager.GetString("BOTH"), "game");
    const auto boxes = manager.GetAllTableData<BoxTableData>();

    OptionValues::SetLang(OptionValues::GetGlobalLangNum(SystemLanguage::Korean));
    Run(manager.LoadLangTable());

    EXPECT_EQ(manager.GetString("OK"), "확인");
    // ENGLISH has no Korean text, and an empty text reads like an unknown key: a dash and the key.
    EXPECT_EQ(manager.GetString("ENGLISH"), "-ENGLISH");
    EXPECT_THAT(Fonts::Get().Fallbacks(), ElementsAre("Noto Sans CJK KR"));
    EXPECT_EQ(manager.AppName(), "Name");
    // The vectors hold pointers, so equality means that the very same rows are still there, not
    // just equal ones.
    EXPECT_EQ(manager.GetAllTableData<BoxTableData>(), boxes);
}

TEST_F(LoadTableTest, ARecordBindsItsRowAndKeepsItsBadgeInThePreferences) {
    Run(manager.LoadTable());
    const WeaponTableData* row = manager.GetAllTableData<WeaponTableData>().at(0);

    Weapon weapon;
    weapon.Load();
    // Without a stored id Load binds nothing and does not reach LoadDatas.
    EXPECT_EQ(weapon.loads, 0);
    weapon.SetStoredTID(row->ID);
    weapon.Load();
    EXPECT_EQ(weapon.Table, row);
    EXPECT_EQ(weapon.loads, 1);

    const std::string key = fmt::format("NEW_Weapon_{}", row->ID);
    weapon.SetIsNew(true);
    EXPECT_TRUE(weapon.IsNew());
    EXPECT_EQ(preferences.GetInt(key), 1);
    weapon.SetIsNew(false);
    // Taking the badge away removes the key; no 0 is stored in its place.
    EXPECT_FALSE(preferences.HasKey(key));

    // This record has no key of its own, so its badge must not end up under the bare prefix, which
    // such records would share.
    InfoTable<BoxTableData> withoutBadge;
    withoutBadge.SetIsNew(true);
    EXPECT_FALSE(preferences.HasKey("NEW_"));
}
