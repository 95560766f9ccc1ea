/*
 * Installs the placeholder ad, then attaches the banner background under the game panel and the
 * daily button manager under the given root, so the UIManager instance must already exist.
 */
#include "game/shop/ads/ads_scene.h"

#include "game/shop/ads/banner_background_manager.h"
#include "game/shop/ads/daily_limited_button_manager.h"
#include "game/shop/ads/placeholder_ad.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

void BuildAds(Node& root) {
    PlaceholderAd::Install();
    UIManager::Instance()->gamePanel->AddChild("BannerBackground").Add<BannerBackgroundManager>();
    root.AddChild("DailyLimitedButtonManager").Add<DailyLimitedButtonManager>();
}

}  // namespace qs
