/*
 * Wires in the placeholder ad screen, hangs the banner strip under `gamePanel`, which must already
 * exist, and puts the daily-use counter under `root`.
 */
#include "game/ads/ads_scene.h"

#include "game/ads/banner_background_manager.h"
#include "game/ads/daily_limited_button_manager.h"
#include "game/ads/placeholder_ad.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

void BuildAds(Node& root) {
    PlaceholderAd::Install();
    UIManager::Instance()->gamePanel->AddChild("BannerBackground").Add<BannerBackgroundManager>();
    root.AddChild("DailyLimitedButtonManager").Add<DailyLimitedButtonManager>();
}

}  // namespace qs
