/*
 * Pins the JSON format of saved data: how fields are written, and how a text is read into an
 * object that already has values. Types list their fields in StoredFields, which serves both
 * directions, and AfterRead runs once an object is filled. Reading is lenient about names, missing
 * fields and some token types, but throws where a value cannot be converted. The defaults below
 * are chosen so that a kept value can be told from a reset one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/storage/StoredFields.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

// One byte wide, so 9 fits without having a name, while 256 is refused.
enum class eCoin : uint8_t { NONE, GOLD, GEM };
// Gives the reader and writer the enumerators' names, which they use for map keys and accept as
// values.
BOOST_DESCRIBE_ENUM(eCoin, NONE, GOLD, GEM)

struct Row {
    int _TID = 0;
    int boundTid = 0;

    void StoredFields(StoredFieldList& fields) { fields.Add("_TID", _TID); }
    // Copies a value that is not stored, so a test can see that this ran and that _TID was filled
    // by then.
    void AfterRead() { boundTid = _TID; }
};

struct Item : Row {
    int Grade = 1;

    // Hides the base's function of the same name, so it has to call it. Doing so last puts _TID
    // after Grade in the text.
    void StoredFields(StoredFieldList& fields) {
        fields.Add("Grade", Grade);
        Row::StoredFields(fields);
    }
};

struct Save {
    int Level = 1;
    int64_t Time = 0;
    float Gold = 100;
    bool IsOn = true;
    std::string Name = "unnamed";
    eCoin Coin = eCoin::GOLD;
    std::vector<int> List{1};
    // Listed with AddArray, so a text replaces the content; the plain List is appended to.
    std::vector<int> Slots{0, 0};
    // Listed as read-only: it is read from a text but does not appear in a written one.
    std::vector<int> Hidden{4};
    StoredMap<eCoin, float> Purse{{eCoin::GOLD, 0.1f}};
    StoredMap<int, std::vector<std::shared_ptr<Item>>> Boxes;
    // The inner braces fill the base, which gives _TID 7 and Grade 3.
    std::shared_ptr<Item> Made = std::make_shared<Item>(Item{{7}, 3});
    std::shared_ptr<Item> Absent;

    void StoredFields(StoredFieldList& fields) {
        fields.Add("Level", Level);
        fields.Add("Time", Time);
        fields.Add("Gold", Gold);
        fields.Add("IsOn", IsOn);
        fields.Add("Name", Name);
        fields.Add("Coin", Coin);
        fields.Add("List", List);
        fields.AddArray("Slots", Slots);
        fields.AddReadOnly("Hidden", Hidden);
        fields.Add("Purse", Purse);
        fields.Add("Boxes", Boxes);
        fields.Add("Made", Made);
        fields.Add("Absent", Absent);
    }
};

Save Read(std::string_view json) {
    return Stored::FromJson<Save>(json);
}

TEST(StoredFieldsTest, WritesCompactJsonInListedOrder) {
    Save save;
    // Beyond 2^53, so a detour through double would lose the final 1.
    save.Time = 638'000'000'000'000'001;
    save.Name = "한\"\n[";
    // A key without a name is written as its number, "9".
    save.Purse[static_cast<eCoin>(9)] = -2;
    save.Boxes[5] = {std::make_shared<Item>(), nullptr};
    EXPECT_EQ(Stored::ToJson(save),
              R"({"Level":1,"Time":638000000000000001,"Gold":100.0,"IsOn":true,"Name":"한\"\n[","Coin":1,"List":[1],)"
              R"("Slots":[0,0],"Purse":{"GOLD":0.1,"9":-2.0},"Boxes":{"5":[{"Grade":1,"_TID":0},null]},)"
              R"("Made":{"Grade":3,"_TID":7},"Absent":null})");
}

TEST(StoredFieldsTest, EveryFloatReadsBackAsItWas) {
    using Limits = std::numeric_limits<float>;
    // Covers a value without an exact binary form, the end of the exact integers at 2^24, very
    // small and very large exponents and the infinities.
    for (const float value :
         {0.1f, 16'777'216.0f, 1e-7f, 3e20f, Limits::max(), Limits::infinity(), -Limits::infinity()}) {
        EXPECT_EQ(Stored::FromJson<float>(Stored::ToJson(value)), value);
    }
    EXPECT_EQ(Stored::ToJson(Limits::quiet_NaN()), "\"NaN\"");
    // NaN is not equal to itself, so it cannot go through the loop above.
    EXPECT_TRUE(std::isnan(Stored::FromJson<float>("\"NaN\"")));
}

TEST(StoredFieldsTest, ConvertsOrIgnoresTokensOfAnotherType) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const std::pair<const char*, int> integers[] = {{"null", 0}, {"2.5", 2}, {"3.5", 4}, {"\"42\"", 42}, {"-7", -7}};
    for (const auto& [json, expected] : integers) EXPECT_EQ(Stored::FromJson<int>(json), expected) << json;

    const Save save = Read(R"({"Time":"638000000000000001","Gold":"1.5","IsOn":0,"Name":null,"Coin":"GEM"})");
    EXPECT_EQ(save.Time, 638'000'000'000'000'001);
    EXPECT_EQ(save.Gold, 1.5f);
    // The number 0 is no bool and is ignored, so the default stays. The null for Name is ignored
    // in the same way.
    EXPECT_TRUE(save.IsOn);
    EXPECT_EQ(save.Name, "unnamed");
    EXPECT_EQ(save.Coin, eCoin::GEM);
}

TEST(StoredFieldsTest, FillsWhatTheConstructorMade) {
    const Save save = Read(R"({"$type":"X","Unknown":[{}],"level":9,"List":[2],"Slots":[5],"Hidden":[6],)"
                           R"("Purse":{"$id":"1","2":3},"Made":{"_TID":8},"Absent":{"_TID":2}})");
    // The text says "level": names match without regard to case.
    EXPECT_EQ(save.Level, 9);
    EXPECT_EQ(save.Gold, 100);
    // The constructor's 1 stays and the text's 2 is appended.
    EXPECT_THAT(save.List, ElementsAre(1, 2));
    EXPECT_THAT(save.Slots, ElementsAre(5));
    EXPECT_THAT(save.Hidden, ElementsAre(4, 6));
    // The key "2" is read as GEM by its number, and "$id" is skipped as metadata rather than taken
    // for a key.
    EXPECT_THAT(save.Purse, ElementsAre(Pair(eCoin::GOLD, 0.1f), Pair(eCoin::GEM, 3)));
    // Made existed already and is filled in place, so the Grade missing from the text keeps its 3.
    // Absent was null and is created.
    EXPECT_EQ(save.Made->Grade, 3);
    EXPECT_EQ(save.Made->boundTid, 8);
    EXPECT_EQ(save.Absent->boundTid, 2);

    const Save nulls = Read(R"({"List":null,"Purse":null,"Made":null})");
    // A null empties containers and pointers, although it leaves a string alone.
    EXPECT_TRUE(nulls.List.empty() && nulls.Purse.empty() && !nulls.Made);
}

TEST(StoredFieldsTest, KeepsMapsInTheOrderInWhichKeysCameIn) {
    StoredMap<int, int> made;
    made[30] = 1;
    made[-1] = 2;
    // Assigning to a key that exists changes its value but not its place.
    made[30] = 3;
    made.try_emplace(7, 4);
    EXPECT_EQ(Stored::ToJson(made), R"({"30":3,"-1":2,"7":4})");
    erase_if(made, [](const auto& entry) { return entry.first == -1; });
    EXPECT_EQ(Stored::ToJson(made), R"({"30":3,"7":4})");
    EXPECT_EQ(made.find(7)->second, 4);

    // What the constructor put in keeps its place; the rest follows the text, where the last of a key wins.
    const Save save = Read(R"({"Purse":{"9":1,"GOLD":2,"GEM":3,"9":4},"Boxes":{"8":[],"-3":[],"5":[]}})");
    // GOLD comes first because the constructor put it in. The 9 keeps the place of its first
    // appearance and takes the value of its last, 4.
    EXPECT_EQ(Stored::ToJson(save.Purse), R"({"GOLD":2.0,"9":4.0,"GEM":3.0})");
    EXPECT_EQ(Stored::ToJson(save.Boxes), R"({"8":[],"-3":[],"5":[]})");
}

TEST(StoredFieldsTest, RefusesWhatItCannotConvert) {
    // Nested 100,000 deep under an unknown name: a reader that recursed freely, even just to skip
    // it, could run out of stack.
    const std::string deep = R"({"Unknown":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // Includes the first values out of range: 2147483648 for int, 9223372036854775808 for int64_t
    // and 256 for the one-byte enum.
    for (const std::string json :
         {R"({"Level":2147483648})", R"({"Level":"4x"})", R"({"Level":1e300})", R"({"Time":9223372036854775808})",
          R"({"Level":true})", R"({"Coin":"SILVER"})", R"({"Coin":256})", R"({"List":{}})", R"({"Made":3})",
          R"({"Boxes":{"x":[]}})", R"({"Level":1)", "[]", deep.c_str()}) {
        EXPECT_THROW(Read(json), StoredFormatError) << json.substr(0, 40);
    }
    // The text begins with an escaped quote, so a depth check that took it for the end would count
    // the 100 brackets after it.
    EXPECT_NO_THROW(Read(R"({"Name":"\")" + std::string(100, '[') + "\"}")) << "brackets in a text are no nesting";
}

}  // namespace
