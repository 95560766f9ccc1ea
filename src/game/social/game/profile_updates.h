#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qs {

class Component;
struct AvatarUnlocksData;

namespace social {
struct Player;
}

inline constexpr const char* NoPlayerText = "Player data is not available.";

/// The player of this device, as the social bridge holds it; none before the bridge has one.
std::shared_ptr<social::Player> CurrentPlayer();
bool IsBattlePassPurchased();

/// Every change of the own profile goes to the social backend; `owner` ends the answers that have not come.
/// At start-up: a picture without a dash becomes the default, and the pass's frame without the pass is taken off.
void SendRepairedProfilePicture(Component& owner);
/// Renames the player; `kept` runs once the name is kept, sent or, without a network, on the device.
void SendPlayerName(Component& owner, const std::string& name, std::function<void()> kept);
/// Wears the picture, "<avatar>-<frame>", and tells the game; `successToast` says that the backend took it.
void SendProfilePicture(Component& owner, const std::string& picture, const std::string& successToast);

/// Takes the price only while it can be paid, and owns the avatar for ever; false, taking nothing, when the gems fall
/// short.
bool BuyAvatar(AvatarUnlocksData& unlocks, int avatarId, int price);

}  // namespace qs
