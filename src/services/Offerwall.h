#pragma once

/// The wall of sponsored offers, which pay crystals. The shop offers it only while `MyAnalytics::IsOfferwal`.
namespace Offerwall {

/// Starts the service and makes the player's reward rule the only listener of its rewards.
void Init();
void Show();

}  // namespace Offerwall
