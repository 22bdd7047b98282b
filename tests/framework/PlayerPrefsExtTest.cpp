/*
 * Checks that saved records keep their exact stored format and that damaged ones are reported
 * without being lost. A record is written as JSON, encrypted, then compressed into text and stored
 * under a derived key; reading takes the same steps backwards. The known constants pin that format
 * from outside, and Pack builds stored texts around arbitrary JSON so that a failure can be placed
 * at a chosen step.
 */
#include "framework/storage/AES128.h"
#include "framework/storage/PlayerPrefsExt.h"
#include "platform/PreferenceStore.h"
#include "support/EngineFixture.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using ReadResult = PlayerPrefsExt::ReadResult;

// Computed apart from this code, with Python's hashlib and gzip and `openssl enc`. The digest of the pass phrase begins
// 4c ea a1 77: its "ea a1" is one cut-off sequence, which a decoder that replaces single bytes would get wrong.
constexpr const char* Passphrase = "TestingPassworat";
constexpr const char* KnownKey = "dsv8kPtFafBrUb0aTxMJtbNZAUeUDOZBZ+MnoIfpIfY=";
constexpr const char* KnownCipherText = "B6nM/pzUqCYqQHlUttniPBn6F+fWUEp1jA4rj/Np27mlLNPXBw425PC8TZ0IXhpZ";
constexpr const char* KnownValue =
    "H4sIAAAAAAACA3Myy/PVL6gKLXSOLAz0yAktKcnLDHDKM3PTTgsPdS0wzHI0KcrS9yswMs/N8fELiHAqNzEyDXC2CIky8IzIKIgCAJwptphAAAAA";

// The defaults and the order of the fields are part of the known cipher text, which is the
// encrypted JSON of a default Save. Changing either one makes the comparison with KnownCipherText
// fail.
struct Save {
    float Gold = 100;
    std::string Name = "한";
    int _TID = 7;

    void StoredFields(StoredFieldList& fields) {
        fields.Add("Gold", Gold);
        fields.Add("Name", Name);
        fields.Add("_TID", _TID);
    }
};

class PlayerPrefsExtTest : public EngineFixture {
protected:
    // The pass phrase goes in through the fixture's settings, since both the derived key and the
    // cipher text depend on it.
    PlayerPrefsExtTest() : EngineFixture(fmt::format(R"({{"passphrase": "{}"}})", Passphrase)) {}

    static std::string Pack(std::string_view json) {
        return PlayerPrefsExt::CompressString(AES128(Passphrase).Encrypt(json));
    }

    // Texts that fail at successive steps: no Base64, Base64 without gzip data, gzip data cut
    // short, a content that is no whole cipher block (AAAA decodes to three bytes), and a content
    // over the size limit. The oversized one has to stay last, because a test picks it with
    // back().
    static std::vector<std::string> DamagedTexts() {
        const std::string whole = KnownValue;
        return {"not Base64!", "AAAA", whole.substr(0, 60), PlayerPrefsExt::CompressString("AAAA"),
                PlayerPrefsExt::CompressString(std::string(PlayerPrefsExt::MaxDecompressedSize + 4, 'A'))};
    }

    const std::string_view key = PlayerPrefsExt::GameData;
    TempFolder data;
    PreferenceStore store{data.Root()};
};

TEST_F(PlayerPrefsExtTest, WritesWhatAnotherImplementationWrites) {
    const std::string stored = PlayerPrefsExt::SetObject(key, Save());
    EXPECT_EQ(store.GetString(KnownKey), stored);
    // Compared after decompression, because two gzip implementations may pack the same content
    // into different bytes.
    EXPECT_EQ(PlayerPrefsExt::DecompressString(stored), KnownCipherText);
}

TEST_F(PlayerPrefsExtTest, ReadsAndStoresAnotherImplementationsText) {
    std::shared_ptr<Save> parsed;
    ASSERT_TRUE(PlayerPrefsExt::GetObject(key, KnownValue, parsed));
    EXPECT_EQ(parsed->Name, "한");

    // Given a text that is already packed, SetObject stores it unchanged after checking that it
    // reads.
    EXPECT_TRUE(PlayerPrefsExt::SetObject(key, std::string(KnownValue)));
    EXPECT_EQ(store.GetString(KnownKey), KnownValue);
    // The fallback has 0 here, so a 7 can only come from the stored record.
    EXPECT_EQ(PlayerPrefsExt::GetObject(key, Save{._TID = 0})._TID, 7);
}

TEST_F(PlayerPrefsExtTest, TellsAnAbsentEntryFromAnUnreadableOne) {
    std::shared_ptr<Save> save;
    EXPECT_EQ(PlayerPrefsExt::TryGetObject(key, save), ReadResult::Absent);
    // An empty plain text counts as no entry and logs nothing, although it is packed correctly.
    store.SetString(KnownKey, Pack(""));
    EXPECT_EQ(PlayerPrefsExt::TryGetObject(key, save), ReadResult::Absent);
    EXPECT_EQ(log.TakeErrors(), "");

    std::vector<std::string> texts = DamagedTexts();
    // These unpack well and fail later: JSON cut short, a null instead of an object, and a field
    // of the wrong type after Gold has already been read. Even then no half-filled object may come
    // out.
    texts.insert(texts.end(), {Pack("{"), Pack("null"), Pack(R"({"Gold":1,"_TID":"x"})")});
    for (const std::string& text : texts) {
        store.SetString(KnownKey, text);
        EXPECT_EQ(PlayerPrefsExt::TryGetObject(key, save), ReadResult::Unreadable) << text.substr(0, 40);
        EXPECT_FALSE(save);
        // The unreadable text stays in the store, so a later recovery still has something to keep.
        EXPECT_EQ(store.GetString(KnownKey), text);
        EXPECT_THAT(log.TakeErrors(), HasSubstr("LoadData_"));
    }
}

TEST_F(PlayerPrefsExtTest, ADamagedCloudTextNeverReplacesTheRecord) {
    const std::string stored = PlayerPrefsExt::SetObject(key, Save());
    std::vector<std::string> texts = DamagedTexts();
    // Has to come before the push_back below, while the oversized text is still the last one.
    EXPECT_THROW(PlayerPrefsExt::DecompressString(texts.back()), std::runtime_error) << "it is too large";
    // For a cloud text, unlike a stored entry, an empty content is a failure: accepting it would
    // replace a good record with nothing.
    texts.push_back(Pack(""));
    for (const std::string& text : texts) {
        // Starts out non-null, so the check below shows that a failed read clears the pointer.
        auto parsed = std::make_shared<Save>();
        EXPECT_FALSE(PlayerPrefsExt::GetObject(key, text, parsed));
        EXPECT_FALSE(parsed);
        EXPECT_FALSE(PlayerPrefsExt::SetObject(key, text));
        EXPECT_THAT(log.TakeErrors(), HasSubstr("SaveCloudData_"));
    }
    EXPECT_EQ(store.GetString(KnownKey), stored);
}

TEST_F(PlayerPrefsExtTest, RecoversFromTheNewestBackupThatReads) {
    // Writes a backup in the store's own file format, a JSON object from key to text. Number 1 is
    // the newest backup.
    const auto backUp = [&](int number, const std::string& text) {
        data.Write(store.BackupFile(number).filename(), fmt::format(R"({{"{}": "{}"}})", KnownKey, text));
    };
    store.SetString(KnownKey, "mangled");
    backUp(1, "mangled too");
    Save save;
    // With no readable backup yet, recovery reports false.
    EXPECT_FALSE(PlayerPrefsExt::RecoverObject(key, save));

    backUp(2, Pack(R"({"_TID":2})"));
    backUp(3, Pack(R"({"_TID":3})"));
    EXPECT_TRUE(PlayerPrefsExt::RecoverObject(key, save));
    // Backup 1 is skipped as unreadable, and 2 wins over 3 because it is newer.
    EXPECT_EQ(save._TID, 2);
    EXPECT_EQ(PlayerPrefsExt::GetObject(key, Save())._TID, 2);
    // The file with the mangled record is kept aside before the restored one takes its place.
    EXPECT_THAT(ReadFile(data.Root() / "prefs.kept2.json").value_or(""), HasSubstr("mangled"));
    EXPECT_THAT(log.TakeOtherLines(), HasSubstr("restored from " + store.BackupFile(2).string()));

    // What the player is told.
    const std::optional<PreferenceStore::Recovery> recovery = store.LastRecovery();
    ASSERT_TRUE(recovery);
    EXPECT_EQ(recovery->cause, PreferenceStore::Recovery::Cause::RecordUnreadable);
    EXPECT_EQ(recovery->backup, 2);
    EXPECT_EQ(recovery->kept, data.Root() / "prefs.kept2.json");
}

TEST_F(PlayerPrefsExtTest, LogsTheKeyButNeverTheRecord) {
    Log::SetDiagnostics(true);
    const std::string stored = PlayerPrefsExt::SetObject(key, Save{.Name = "secret"});
    PlayerPrefsExt::SetObject(key, stored);
    // JSON cut off inside the secret makes the parser fail right at it, where an error message
    // would be most likely to quote the text.
    store.SetString(KnownKey, Pack(R"({"Name":"secret)"));
    PlayerPrefsExt::GetObject(key, Save());
    // Diagnostics are a global switch, so they go off again before the checks.
    Log::SetDiagnostics(false);

    const std::string lines = log.TakeOtherLines() + log.TakeErrors();
    EXPECT_THAT(lines,
                testing::AllOf(HasSubstr("Ruvo_GameData_1.0.12"), Not(HasSubstr("secret")), Not(HasSubstr(stored))));
}

}  // namespace
