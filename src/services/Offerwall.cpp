/*
 * Connects the offerwall to the player's reward rule. Clearing before adding leaves one listener
 * after a repeated Init, and the service starts last.
 */
#include "services/Offerwall.h"

#include "platform/Providers.h"
#include "platform/services/OfferwallService.h"
#include "player/UserDataManager.h"

void Offerwall::Init() {
    OfferwallService& wall = *Providers::Get().offerwall;
    UserDataManager& user = UserDataManager::Instance();
    wall.rewarded.Clear();
    wall.rewarded.Add(user, [&user](const OfferwallReward& reward) { user.OnOfferwallReward(reward); });
    wall.Initialize();
}

void Offerwall::Show() {
    Providers::Get().offerwall->Show();
}
