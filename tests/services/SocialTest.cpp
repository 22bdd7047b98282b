/*
 * Checks the requests behind the cloud copy without any popup: saving, loading, deleting, and the
 * name under which the copy is shown. Most tests use the local service and look at its file, while
 * one swaps in a service that answers when told to. The answers are gathered in one list, whose
 * length and order show that each request is answered once.
 */
#include "framework/storage/PlayerPrefsExt.h"
#include "platform/services/SavedGamesService.h"
#include "services/ServicesFixture.h"
#include "services/SocialController.h"

namespace {

/// Holds each opening back until the test lets it through.
class SlowSavedGames final : public SavedGamesService {
public:
    bool IsAuthenticated() const override { return true; }
    void Authenticate(Done) override {}
    // The stored callbacks let a test finish the openings in its own order and as late as it
    // likes. The other calls answer at once.
    void Open(const std::string&, Source, Conflict, Done done) override { openings.push_back(done); }
    void Read(const std::string&, Done done) override { done({.text = "text"}); }
    void Commit(const std::string&, const std::string&, Done done) override {
        ++commitCount;
        done({});
    }
    void Delete(const std::string&, Done done) override { done({}); }

    std::vector<Done> openings;
    int commitCount = 0;
};

class CloudCopy : public ServicesFixture {
protected:
    static SocialController& Social() { return *User().Social; }
    Path File() const { return data.Root() / "cloud/player_Ruvo_GameData.save"; }

    SocialController::Answer Note() {
        return [this](bool success, const std::string&) { answers.push_back(success); };
    }
    // The frames give the request time to finish, so callers can check answers and files right
    // away.
    void Save(const std::string& datas) {
        Social().OnSave(PlayerPrefsExt::GameData, datas, Note());
        RunFrames(5);
    }

    std::vector<bool> answers;
};

TEST_F(CloudCopy, ItsNameIsItsDateOrEmptyButAFailedReadLeavesItUnknown) {
    Start();
    EXPECT_TRUE(Social().IsEmptyData());
    // 65 seconds after 09:00:00 is 09:01:05, which the name writes as 9:1:5.
    Pass(65s);
    Save(User().GetSaveDatas());
    Start();
    EXPECT_EQ(Social().SaveDataName, "2027-3-1 9:1:5");

    data.Write(File(), "");
    Start();
    EXPECT_EQ(Social().SaveDataName, "");

    remove(File());
    // A folder in the file's place exists but cannot be read as a file, nor written in the save
    // below.
    create_directory(File());
    Start();
    EXPECT_THAT(log.TakeErrors(), HasSubstr("cannot be read"));
    EXPECT_EQ(Social().SaveDataName, "");

    Save(User().GetSaveDatas());
    EXPECT_THAT(log.TakeErrors(), HasSubstr("OnSavedGameWritten"));
    EXPECT_THAT(answers, ElementsAre(true, false));
    // A failed save must not leave its date behind as the name.
    EXPECT_EQ(Social().SaveDataName, "");
}

TEST_F(CloudCopy, ABrokenTextNeverOverwritesAGoodCopy) {
    Start();
    const std::string good = User().GetSaveDatas();
    // The good text goes first, so that the empty, the cut and the default one have a copy they
    // could spoil.
    for (const std::string& datas :
         {good, std::string(), good.substr(0, 40), PlayerPrefsExt::SetObject("x", UserDatas())}) {
        Save(datas);
    }
    EXPECT_THAT(log.TakeErrors(), HasSubstr("CloudData"));
    EXPECT_THAT(answers, ElementsAre(true, false, false, false));
    EXPECT_EQ(ReadFile(File()), good);
}

TEST_F(CloudCopy, RefusedRequestsAnswerToo) {
    // Just the managers run, without a connection, so the first three requests are refused. Each
    // must still answer, or its caller would wait forever.
    StartManagers();
    Social().OnLoad(PlayerPrefsExt::GameData, Note());
    Social().OnSave(PlayerPrefsExt::GameData, "", Note());
    Social().OnDelete(Note());
    Start();
    // Now the service is connected, but there is no copy to delete; signing in once more simply
    // succeeds.
    Social().OnDelete(Note());
    Social().Login([this](bool success) { answers.push_back(success); });
    RunFrames(5);
    EXPECT_THAT(answers, ElementsAre(false, false, false, false, true));
}

TEST_F(CloudCopy, ReplacedAndLateRequestsFailOnceAndWriteNothing) {
    Start();
    // Swapped after the start, so that connecting still went through the usual service.
    Providers::Get().savedGames = std::make_unique<SlowSavedGames>();
    auto& service = static_cast<SlowSavedGames&>(*Providers::Get().savedGames);

    Social().OnLoad(PlayerPrefsExt::GameData, Note());
    Social().OnLoad(PlayerPrefsExt::GameData, Note());
    Save(User().GetSaveDatas());
    // Opening 0 belongs to the load that the second one replaced. It has already been answered
    // with false and must add nothing; opening 1 brings the true. The save waits at 2.
    service.openings.at(0)({});
    service.openings.at(1)({});
    EXPECT_THAT(answers, ElementsAre(false, true));

    // The save has run out of time and been answered with false, so its late opening must neither
    // answer again nor commit.
    RunFor(AndroidSocialData::TimeLimit + 1);
    service.openings.at(2)({});
    EXPECT_THAT(answers, ElementsAre(false, true, false));
    EXPECT_EQ(service.commitCount, 0);
}

TEST_F(CloudCopy, TheUserIdCannotLeaveTheFolder) {
    // One id climbs up with "..", the other is an absolute path, which would replace the folder
    // when joined to it.
    for (const std::string& user : {std::string("../escaped"), (data.Root() / "absolute").string()}) {
        data.Write("settings.json", fmt::format(R"({{"cloud_user": "{}"}})", user));
        Start();
        Save(User().GetSaveDatas());
    }
    const std::vector<Path> files = FilesBelow(data.Root(), ".save");
    // Two files, so the two ids did not fall together under one name.
    EXPECT_EQ(files.size(), 2u);
    for (const Path& file : files) EXPECT_EQ(file.parent_path(), data.Root() / "cloud");
}

TEST_F(CloudCopy, TheDevelopmentClientReallyDeletes) {
    Start();
    Social().SocialData = std::make_unique<EditorSocialData>();
    Save(User().GetSaveDatas());
    // The name is asked for again after the save and after the deletion, so it reflects what the
    // client really holds.
    Social().OnLoadFileName();
    EXPECT_THAT(Social().SaveDataName, HasSubstr("2027"));
    Social().OnDelete(Note());
    Social().OnLoadFileName();
    EXPECT_TRUE(Social().IsEmptyData());
}

}  // namespace
