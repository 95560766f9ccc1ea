/*
 * Applies changes to the player's own profile and sends them to the social backend. Each sender
 * writes the new value into the shared CurrentPlayer first and then passes that object to
 * UpdatePlayer, so the game sees the change before any answer arrives. The three handlers given to
 * UpdatePlayer cover success, a refusal with a reason, and an error such as having no network;
 * none of them puts the old value back. Buying an avatar is separate: it touches only the device's
 * unlock record and the gems.
 */
#include "game/social/game/profile_updates.h"

#include "engine/base/log.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "game/social/client/player/player.h"
#include "game/social/client/player/social.h"
#include "game/social/game/profile_rules.h"
#include "game/social/game/social_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"

namespace qs {
namespace {

constexpr const char* AvatarUnlockSource = "avatar_unlock";

void ToastRefusal(const std::string& reason) { Toast("Player data update failed. Reason:", reason); }

}  // namespace

std::shared_ptr<social::Player> CurrentPlayer() {
    const auto bridge = SocialManager::Instance();
    return bridge ? bridge->CurrentPlayer : nullptr;
}

bool IsBattlePassPurchased() {
    const auto pass = BattlePassPanel::Instance();
    // Without a panel instance the pass counts as not bought, so SendRepairedProfilePicture would
    // take the pass's frame off; the panel has to exist before that runs.
    return pass && pass->IsBattlePassPurchased();
}

void SendRepairedProfilePicture(Component& owner) {
    const auto player = CurrentPlayer();
    if (!player) return;
    const auto repaired = RepairedProfilePicture(player->profilePicture, IsBattlePassPurchased());
    // None means that the stored picture is fine, and no request is made.
    if (!repaired) return;
    player->profilePicture = *repaired;
    // Offline, or before the first registration, the change stays on the device for this launch.
    social::Social::Instance().UpdatePlayer(
        *player, {owner, [] { Log::Info("Avatar frame revoked due to battle pass expiration."); }},
        {owner,
         [](const std::string& reason) {
             Log::Warning("Failed to update player data while revoking avatar frame. Reason:{}", reason);
         }},
        {owner, [](const std::string& error) {
             Log::Warning("Exception while updating player data to revoke avatar frame: {}", error);
         }});
}

void SendPlayerName(Component& owner, const std::string& name, std::function<void()> kept) {
    const auto player = CurrentPlayer();
    if (!player) {
        Log::Error(NoPlayerText);
        // This path ends without running `kept`, as a refusal by the backend does.
        return Toast("Player data is not available. Please try again later.");
    }
    player->playerName = name;
    social::Social::Instance().UpdatePlayer(*player,
                                            {owner,
                                             [kept] {
                                                 // `kept` is captured by value, because the answer
                                                 // can come after SendPlayerName has returned.
                                                 Toast("Name Changed Successfully!");
                                                 kept();
                                             }},
                                            {owner, ToastRefusal},
                                            // Without a network the name is kept on the device, as it is.
                                            {owner, [kept](const std::string& error) {
                                                 Log::Warning("the new name was not sent: {}", error);
                                                 kept();
                                             }});
}

void SendProfilePicture(Component& owner, const std::string& picture, const std::string& successToast) {
    if (const auto player = CurrentPlayer()) {
        player->profilePicture = picture;
        social::Social::Instance().UpdatePlayer(
            *player, {owner, [successToast] { Toast(successToast); }}, {owner, ToastRefusal},
            // Without a network the picture is kept on the device.
            {owner, [](const std::string& error) { Log::Warning("the new picture was not sent: {}", error); }});
    }
    // Raised without waiting for the backend, and also when there is no player, so listeners
    // redraw at once from CurrentPlayer.
    if (auto* events = FindEvents<AppEvents>()) events->OnPlayerAvatarChanged.Invoke();
}

bool BuyAvatar(AvatarUnlocksData& unlocks, int avatarId, int price) {
    // A CurrencyManager must exist by the time this is called.
    CurrencyManager& currencies = *CurrencyManager::Instance();
    // Having exactly the price is enough: 1000 gems buy an avatar that costs 1000. The check comes
    // before any change, so a false result leaves the record and the gems as they were.
    if (currencies.GetCurrencyCount(CurrencyType::Gems) < price) return false;
    if (!unlocks.OwnsAvatar(avatarId)) unlocks.unlockedAvatarIds.push_back(avatarId);
    SaveAvatarUnlocks(unlocks);
    currencies.SpendCurrency(CurrencyType::Gems, price, AvatarUnlockSource);
    return true;
}

}  // namespace qs
