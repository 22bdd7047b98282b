/*
 * Starts the attribution service with the key and the application id from the settings; Initialize
 * must come before Start.
 */
#include "services/MyAttribution.h"

#include "engine/assets/Settings.h"
#include "platform/Providers.h"
#include "platform/services/AttributionService.h"

void MyAttribution::Init() {
    AttributionService& attribution = *Providers::Get().attribution;
    attribution.Initialize(Settings::Get().Text("attribution_key"), Settings::Get().Text("application_id"));
    attribution.Start();
}
