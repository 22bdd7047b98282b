/*
 * Makes one implementation of each service interface, configured from the settings and the two
 * folders.
 */
#include "platform/Providers.h"

#include "engine/assets/Settings.h"
#include "platform/local/AnalyticsFile.h"
#include "platform/local/DesktopNotifications.h"
#include "platform/local/HouseServices.h"
#include "platform/local/JsonRemoteConfig.h"
#include "platform/local/SavedGamesFolder.h"

Providers::Providers(const Path& contentFolder, const Path& dataFolder) {
    const Settings& settings = Settings::Get();
    analytics = std::make_unique<AnalyticsFile>(dataFolder);
    remoteConfig = std::make_unique<JsonRemoteConfig>(settings.Text("remote_config"), contentFolder, dataFolder);
    savedGames =
        std::make_unique<SavedGamesFolder>(dataFolder / settings.Text("cloud_dir"), settings.Text("cloud_user"));
    notifications = std::make_unique<DesktopNotifications>();
    ads = std::make_unique<HouseAds>();
    offerwall = std::make_unique<HouseOfferwall>(settings.Number("offerwall_reward"));
    // Keeps a reference to the analytics provider, which therefore has to be made first. Members
    // are destroyed in reverse order of declaration, so it also outlives this one.
    attribution = std::make_unique<HouseAttribution>(*analytics);
    storeReview = std::make_unique<StorePageReview>(settings.Text("store_url"));
}

// Stands here because unique_ptr needs complete types to delete, and the header only declares
// them.
Providers::~Providers() = default;
