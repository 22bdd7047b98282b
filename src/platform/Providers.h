#pragma once

#include <memory>

#include "engine/base/Files.h"
#include "engine/base/Service.h"

class AdService;
class AnalyticsService;
class AttributionService;
class NotificationService;
class OfferwallService;
class RemoteConfigService;
class SavedGamesService;
class StoreReviewService;

/// The provider of each outside service. The game knows only their interfaces, in platform/services, and the
/// constructor is the one place that chooses among implementations. Every callback and signal of a provider comes on
/// the main thread. docs/services.md describes the desktop's providers.
class Providers : public Service<Providers> {
public:
    Providers(const Path& contentFolder, const Path& dataFolder);
    ~Providers();

    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<RemoteConfigService> remoteConfig;
    std::unique_ptr<SavedGamesService> savedGames;
    std::unique_ptr<NotificationService> notifications;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<OfferwallService> offerwall;
    std::unique_ptr<AttributionService> attribution;
    std::unique_ptr<StoreReviewService> storeReview;
};
