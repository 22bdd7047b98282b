/*
 * Checks the loading and caching of assets by group, and how images follow their latest request.
 * The bundle tests write a small catalogue with two templates and restart the engine on it; the
 * image test runs on the game's own content. Loads finish in later frames, so what is expected
 * before and after a frame tells an answer from the cache from a real load.
 */
#include "engine/render/sprites/Sprite.h"
#include "engine/widgets/Image.h"
#include "framework/assets/Resource.h"
#include "support/EngineFixture.h"
#include "support/GameFixture.h"

namespace {

using enum eAssetBundlePathType;
using testing::HasSubstr;

class AssetBundleTest : public EngineFixture {
protected:
    AssetBundleTest() {
        content.Write("catalogue.xml", R"(<Catalogue><Rule address="Assets/1.Art/*.prefab" kind="template" source="*"/>
                                          <Label name="all" address="*"/></Catalogue>)");
        content.Write("templates/Car.xml", "<Node/>");
        content.Write("templates/Box.xml", "<Node/>");
        // The files have to be written before the restart, and the cache emptied after it, so that
        // each test begins with nothing loaded.
        Restart();
        AssetBundle::Clear();
    }

    static bool IsCached(eAssetBundlePathType group) {
        return Resource::LoadAssetAtPath<Template>(group, "1.Art/Car.prefab", false) != nullptr;
    }

    AssetBundle bundle;
    Object owner;
};

TEST_F(AssetBundleTest, CallsBackLaterOnlyForWhatIsNotCached) {
    std::string calls;
    const auto request = [&](const Object& by, const char* path) {
        Resource::AsyncLoadCommon(by, path, [&](const TemplatePtr& loaded) { calls += loaded ? loaded->Name() : "-"; });
    };
    request(owner, "Car.prefab");
    request(owner, "Missing.prefab");
    // The temporary owner dies at the end of this statement, so its callback must not run,
    // although the load itself goes on.
    request(Object(), "Box.prefab");
    EXPECT_EQ(calls, "");
    RunFrames();
    EXPECT_EQ(std::exchange(calls, {}), "Car-");

    // No frame runs after these requests. Car and Box answer at once from the cache, Box thanks to
    // the load whose owner died; the failure was not cached, so Missing stays silent for now.
    for (const char* path : {"Car.prefab", "Missing.prefab", "Box.prefab"}) request(owner, path);
    EXPECT_EQ(calls, "Car-Box");
}

TEST_F(AssetBundleTest, ALabelPreloadEndsEvenWhenAnotherLoadGetsThereFirst) {
    int ends = 0;
    std::string progress;
    // Car is already on its way when the label, which covers Car and Box, starts to load it as
    // well. The preload must still count both and end once.
    Resource::AsyncLoadCommon(owner, "Car.prefab");
    Routines::Start(owner,
                    AssetBundle::LoadAssetLabel(
                        Common, "all", [&] { ++ends; },
                        [&](bool isFirst, int count, int) { progress += fmt::format("{}:{} ", isFirst, count); }));
    RunFrames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(progress, "true:1 false:2 ");

    // With everything cached, the routine ends inside `Start`, without a frame.
    Routines::Start(owner, AssetBundle::LoadAssetLabel(Common, "all", [&] { ++ends; }));
    EXPECT_EQ(ends, 2) << "nothing was left to load";
}

TEST_F(AssetBundleTest, LeavingABattleReleasesOnlyTheInGameGroup) {
    Resource::AsyncLoadCommon(owner, "Car.prefab");
    // The same prefab is held once by each group, so releasing one group must leave the other's
    // entry alone.
    Resource::AsyncLoadByInGameArt(owner, "Car.prefab");
    RunFrames();
    AssetBundle::ReleaseTarget(eSceneType::Entry);
    EXPECT_TRUE(IsCached(InGame));
    AssetBundle::ReleaseTarget(eSceneType::Boss);
    EXPECT_TRUE(IsCached(Common));

    // The in-game entry is gone by now, so this call, which does not wait for a load, yields
    // nothing and logs the path.
    EXPECT_EQ(Resource::InstantiateAndLoadByArt(InGame, "Car"), nullptr);
    EXPECT_THAT(log.TakeErrors(), HasSubstr("AssetLoadError Assets/1.Art/Car.prefab"));
}

using ResourceTest = GameFixture;

TEST_F(ResourceTest, AnImageShowsWhatItWasLastAskedFor) {
    StartManagers();
    Image& image = Scene::Get().Create("Image").Add<Image>();
    Resource::AsyncLoadCommon<Asset>(image, "UI/Bundles/Atlas/Common.spriteatlasv2");
    Resource::SetUiTexture(image, "gacha_clip_box");
    // The image is hidden until its texture arrives, so it never shows an outdated or blank
    // picture.
    EXPECT_FALSE(image.IsEnabled());
    RunFrames();
    ASSERT_TRUE(image.IsEnabled());

    // The weapon box was asked for first and must not replace the later request when it arrives.
    Resource::SetUiTexture(image, "gacha_weapon_box");
    Resource::SetUiTexture(image, "gacha_clip_box");
    RunFrames();
    EXPECT_EQ(image.GetSprite()->name, "gacha_clip_box");

    Resource::SetUiTexture(image, "gacha_survivor_box");
    // An atlas image also overrides a texture request that is still under way: the survivor box
    // must not appear afterwards.
    EXPECT_TRUE(Resource::SetImage(image, eAtlasType::Common, ""));
    RunFrames();
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_EQ(image.GetSprite()->name, "UI_Icon_None");

    Resource::SetUiTexturePSD(image, "gacha_weapon_box");
    RunFrames();
    ASSERT_TRUE(image.IsEnabled());
    EXPECT_EQ(image.GetSprite()->name, "gacha_weapon_box");

    EXPECT_FALSE(Resource::SetImage(image, eAtlasType::Common, "Nothing"));
    EXPECT_THAT(log.TakeErrors(), HasSubstr("not found iconName error Nothing"));
}

}  // namespace
