/*
 * Drives the object pool through creation, return, update, trimming and removal, using a small
 * component that counts its calls. The fixture writes a catalogue and one template, restarts the
 * engine on them and loads the pool by hand. Returned objects stay in memory under the pool's node
 * and are handed out again, so much of the checking is about what must not carry over from one use
 * to the next.
 */
#include "engine/time/Timers.h"
#include "framework/assets/Resource.h"
#include "framework/pool/PoolManager.h"
#include "support/EngineFixture.h"

namespace {

using enum eAssetBundlePathType;

struct Spark final : PoolObject {
    bool _isUpdate() const override { return true; }
    void Init() override { ++inits; }
    void UpdateObject() override {
        ++updates;
        // The callback is moved out before it is called, so it runs once and may set a new one or
        // return its own object meanwhile.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }

    int inits = 0;
    int updates = 0;
    std::function<void()> onUpdate;
};
// Ties the tag TestSpark to the type; without it the template written below could not create the
// component.
const RegisterComponent<Spark> SparkType("TestSpark");

class PoolManagerTest : public EngineFixture {
protected:
    PoolManagerTest() {
        content.Write("catalogue.xml",
                      R"(<Catalogue><Rule address="Assets/1.Art/*.prefab" kind="template" source="*"/></Catalogue>)");
        content.Write("templates/Fx/Spark.xml", "<TestSpark/>");
        Restart();
        pool.OnLoad();
    }

    Spark* Take() { return pool.CreateObject<Spark>(*Template::Load("Fx/Spark"), Vec2(3, 4), 90); }
    // The callback keeps a reference to the vector, so the vector has to outlive pending requests.
    void TakeAsync(const char* name, std::vector<Spark*>& taken) {
        pool.AsyncCreateObject<Spark>(owner, "Fx", name, InGame, [&taken](Spark* spark) { taken.push_back(spark); });
    }

    AssetBundle bundle;
    PoolManager pool;
    Object owner;
};

TEST_F(PoolManagerTest, AReturnEndsTheObjectsLifeAndPoolsItOnce) {
    Spark* spark = Take();
    // The object itself survives its return, so the handle has to notice the end of a use rather
    // than of the memory.
    const TargetHandle<Spark> target = spark;
    bool hasFired = false;
    Timers::After(*spark, 0.1f, [&] { hasFired = true; });
    spark->GetNode().SetParent(&Scene::Get().Create("Elsewhere"));
    spark->GetNode().SetLocalScale(5);

    pool.OnAddPool(spark);
    // A second return must change nothing. Pooled twice, the same object could be handed to two
    // takers.
    pool.OnAddPool(spark);
    EXPECT_EQ(pool.IdleCount("Spark"), 1u);
    EXPECT_FALSE(spark->IsLive());
    EXPECT_EQ(spark->GetNode().Parent(), pool.PoolTf);

    ASSERT_EQ(Take(), spark);
    // The timer was due after 0.1 s and the object is in use again by now; a timer from the
    // earlier use must still not fire.
    RunFor(1);
    EXPECT_FALSE(hasFired || target);
    EXPECT_TRUE(spark->IsLive());
    // Taken twice but initialised once: Init belongs to creation, not to reuse.
    EXPECT_EQ(spark->inits, 1);
    EXPECT_EQ(spark->GetNode().Position(), Vec2(3, 4));
    EXPECT_EQ(spark->GetNode().LocalScale(), Vec2(1));
}

TEST_F(PoolManagerTest, AnUpdateMayEndAndTakeOtherObjects) {
    const std::vector sparks{Take(), Take(), Take(), Take(), Take()};
    sparks[4]->onUpdate = [&] {
        sparks[1]->GetNode().Destroy();
        for (const int i : {4, 3, 2}) pool.OnAddPool(sparks[i]);
        Take();
    };
    const auto updates = [&] {
        pool.UpdateManager();
        std::string counts;
        for (const Spark* spark : sparks) counts += std::to_string(spark->updates);
        return counts;
    };
    // One digit per spark. Spark 4 runs before 1 to 3, or these would not show 0: it destroys 1
    // and returns itself, 3 and 2. Take then reuses 2, the last one returned, which has to wait
    // for the next pass. So the second pass adds one to sparks 0 and 2 alone.
    EXPECT_EQ(updates(), "10001");
    EXPECT_EQ(updates(), "20101");
}

TEST_F(PoolManagerTest, AnIdleObjectComesAtOnceAndANewOneAfterItsTemplate) {
    std::vector<Spark*> taken;
    TakeAsync("Spark", taken);
    TakeAsync("Missing", taken);
    EXPECT_TRUE(taken.empty());
    RunFrames();
    // A missing template still answers, with null, so the caller is not left waiting.
    ASSERT_THAT(taken, testing::ElementsAre(testing::NotNull(), nullptr));
    EXPECT_THAT(log.TakeErrors(), testing::HasSubstr("Fx/Missing"));

    pool.OnAddPool(taken[0]);
    Spark* red = pool.CreateObject<Spark>("Fx", "Spark", InGame, "_Red");
    pool.OnAddPool(red);
    // The suffix is part of the pool's name, so red sparks and plain ones do not mix.
    EXPECT_EQ(pool.IdleCount("Spark_Red"), 1u);
    TakeAsync("Spark", taken);
    // No frame has run since the request: an idle object is delivered inside the call itself.
    EXPECT_EQ(taken.at(2), taken[0]);
}

TEST_F(PoolManagerTest, TrimmingKeepsTheFiveThatCameBackFirst) {
    // Handles turn null when their object is destroyed, which is how the loop below sees what
    // trimming removed.
    std::vector<Handle<Spark>> sparks(12);
    std::ranges::generate(sparks, [this] { return Take(); });
    for (Spark* spark : sparks) pool.OnAddPool(spark);
    Routines::Start(owner, pool.PoolDelete());
    for (size_t i = 0; i < sparks.size(); ++i) EXPECT_EQ(sparks[i] != nullptr, i < 5) << i;
}

TEST_F(PoolManagerTest, LateCallsOnARemovedManagerDoNothing) {
    std::vector<Spark*> taken;
    Spark* spark = Take();
    TakeAsync("Spark", taken);
    pool.Remove();

    TakeAsync("Spark", taken);
    pool.OnAddPool(spark);
    // The request made before Remove is still open here; its callback must not come at all, not
    // even with null.
    RunFrames(2);
    EXPECT_EQ(Take(), nullptr);
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(pool.IdleCount("Spark"), 0u);
}

}  // namespace
