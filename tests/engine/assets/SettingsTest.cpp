/*
 * Checks how a settings file in the player's data folder is laid over the one in the content, and
 * when it is refused. Tests put something at that path, have the settings read again and look at
 * the values and at the refusal text, which stays empty when nothing is wrong. A refused file
 * leaves the content's values in force. What is not a regular file must be refused without a trace
 * left in the folders.
 */
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/Settings.h"
#include "support/EngineFixture.h"
#include "support/OddFiles.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class SettingsTest : public EngineFixture {
protected:
    // The content's file gives both the defaults and the kinds of value that the cases rely on:
    // texts, a number and a nested object. Nothing is restarted here, so a test writes its own
    // file first and then calls Restart.
    SettingsTest() {
        options.dataFolder = data.Root();
        content.Write("settings.json", R"({"kept": "a", "changed": "b", "volume": -1, "game": {"Speed": 1.5}})");
    }

    TempFolder data;
};

TEST_F(SettingsTest, TheDataFolderOverridesSingleSettings) {
    // A key that the content does not know, here with a null, is no reason for a refusal.
    data.Write("settings.json", R"({"changed": "c", "volume": 0.5, "game": {"Speed": 2}, "other": null})");
    Restart();
    const Settings& settings = Settings::Get();
    // The first letter comes from the content and the second from the data folder.
    EXPECT_EQ(settings.Text("kept") + settings.Text("changed"), "ac");
    EXPECT_EQ(settings.Number("volume"), 0.5);
    EXPECT_EQ(settings.Json("game").value("Speed", 0.0), 2);
    EXPECT_EQ(settings.Refusal(), "");

    std::filesystem::remove(data.Root() / "settings.json");
    Restart();
    EXPECT_EQ(Settings::Get().Refusal(), "") << "a missing file is no fault";
}

// They may name where the game saves and the pass phrase of the saved game: taken in part, they would lose it.
TEST_F(SettingsTest, RefusesTheDataFoldersFileWholeWhereItCannotBeTakenAsItStands) {
    // Columns count characters, not bytes: é takes two bytes in UTF-8, yet the second comma is at
    // column 14. For a value of the wrong kind the place is that of its key, so game.Speed is
    // found at column 22. The kept inside game may be a number, as the rule for the outer kept
    // does not reach it.
    const struct {
        std::string text, refusal;
    } cases[] = {
        {"{\n  \"changed\": oops}", "line 2, column 14: syntax error while parsing value - invalid literal"},
        {"", "line 1, column 1: syntax error while parsing value - unexpected end of input"},
        {"{\"kept\": \"é\",, }", "line 1, column 14: syntax error while parsing object key"},
        {"\n [\"changed\"]", "line 2, column 2: the settings must be one JSON object"},
        {"{\"changed\": \"c\",\n \"kept\": 7}", "line 2, column 2: kept must be a text"},
        {"{\"kept\": null}", "line 1, column 2: kept must be a text"},
        {"{\"volume\": \"loud\"}", "line 1, column 2: volume must be a number"},
        {"{\"game\": {\"kept\": 1, \"Speed\": true}}", "line 1, column 22: game.Speed must be a number"},
        {"{\"game\": []}", "line 1, column 2: game must be an object"},
    };
    const Path file = data.Root() / "settings.json";
    for (const auto& [text, refusal] : cases) {
        data.Write("settings.json", text);
        Restart();
        EXPECT_THAT(Settings::Get().Refusal(), HasSubstr(fmt::format("Cannot read {}, {}", file.string(), refusal)))
            << text;
        // One case holds a valid changed before its fault, so a reader that stored values as it
        // went would give c here.
        EXPECT_EQ(Settings::Get().Text("changed"), "b") << "nothing of it is taken: " << text;
    }

    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    Restart();
    EXPECT_EQ(Settings::Get().Refusal(),
              fmt::format("Cannot read {}: it is a folder, not a file. Move it away, or put a file in its place.",
                          file.string()));
}

// A named pipe would hold the game up for ever and a device could be read without end; a link that leads nowhere may
// lead to a drive that is not mounted yet, and taken as no settings it would open another saved game.
TEST_F(SettingsTest, RefusesWhatIsNotAFileWithoutOpeningItAndChangesNothing) {
    const Path file = data.Root() / "settings.json";
    // Links and the like may lead into this second folder, so it is surveyed together with the
    // data folder.
    const TempFolder nodes;
    const auto refusal = [&] { return InCopy([&] { return Settings(content.Root(), data.Root()).Refusal(); }); };
    const auto survey = [&] { return std::pair(Survey(data.Root()), Survey(nodes.Root())); };
    std::vector<std::string> skipped;
    for (const OddFile& odd : OddFile::All()) {
        SCOPED_TRACE(odd.name);
        // This clears away the previous kind, which may be a folder.
        fs::remove_all(file);
        // A kind that cannot be made on this system gives its reason instead, and is noted rather
        // than failed.
        if (const std::string why = odd.make(file, nodes.Root()); !why.empty()) {
            skipped.push_back(fmt::format("{}: {}", odd.name, why));
            continue;
        }
        const auto before = survey();
        // The words hold a place for the folder's path and are known only at run time, hence
        // fmt::runtime.
        const std::string words = fmt::format(fmt::runtime(odd.words), nodes.Root().string());
        const std::string_view advice = words.starts_with("it links") ? "Point the link at a file, or remove it."
                                                                      : "Move it away, or put a file in its place.";
        EXPECT_EQ(refusal(), fmt::format("Cannot read {}: {}. {}", file.string(), words, advice));
        EXPECT_EQ(survey(), before);
    }

    // In the first path even the folder is absent, in the second just the file. Both must name the
    // link's target.
    for (const Path& nowhere : {data.Root() / "unmounted/settings.json", data.Root() / "settings.gone.json"}) {
        fs::remove_all(file);
        fs::create_symlink(nowhere, file);
        const auto before = survey();
        EXPECT_EQ(refusal(),
                  fmt::format("Cannot read {}: it links to {}, which is not there", file.string(), nowhere.string()));
        EXPECT_EQ(survey(), before);
    }
    // This leaves the test, so it has to come after the other kinds and the dangling links have
    // been tried.
    if (!skipped.empty()) GTEST_SKIP() << "not tried: " << fmt::format("{}", fmt::join(skipped, "; "));
}

}  // namespace
