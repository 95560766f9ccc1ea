/*
 * Starts the social client and publishes a copy of its player, which the rest of the game reads
 * and edits. Awake registers the first instance and calls Init; the client then answers through
 * one of two callbacks, and both fill CurrentPlayer. Only a successful start goes on to the
 * tournament client.
 */
#include "game/social/game/social_manager.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "game/social/client/player/social.h"
#include "game/social/client/tournament/tournament_manager.h"

namespace qs {
namespace {

using social::Social;

struct LiveBridge {
    Ref<SocialManager> manager;
};

std::shared_ptr<social::Player> CopyOfPlayer() {
    return std::make_shared<social::Player>(Social::Instance().GetPlayer());
}

}  // namespace

Ref<SocialManager> SocialManager::Instance() { return Slot<LiveBridge>().manager; }

bool SocialManager::HasAnswered() { return Instance() && Instance()->CurrentPlayer; }

void SocialManager::Awake() {
    // Leaves before Init, so a duplicate neither replaces the registered instance nor subscribes
    // to the client.
    if (Instance()) return node().Destroy();
    Slot<LiveBridge>().manager = this;
    node().KeepAcrossScenes();
    Init();
}

void SocialManager::Init() {
    // After a successful start, a further call only replaces CurrentPlayer with a fresh copy;
    // pointers taken earlier keep the old one.
    if (_isInitialized) return TakePlayer();
    if (std::exchange(_initCalled, true)) return;

    Social& client = Social::Instance();
    client.OnInitializeCallback.Add(this, &SocialManager::OnSocialInitialize);
    client.OnInitializeFailedCallback.Add(this, &SocialManager::OnSocialInitializeFailed);
    client.Init({Slot<Settings>().environment});
}

void SocialManager::OnSocialInitialize() {
    Log::Info("Tormalis Social Initialized Successfully");
    _isInitialized = true;
    TakePlayer();
}

void SocialManager::OnSocialInitializeFailed(const std::string& error) {
    Log::Warning("Tormalis Social Initialization Failed: {}", error);
    // A failed start still provides a player, which makes HasAnswered true and lets those waiting
    // for it continue.
    CurrentPlayer = CopyOfPlayer();
}

void SocialManager::TakePlayer() {
    CurrentPlayer = CopyOfPlayer();
    EnsureTournamentInitialized();
}

void SocialManager::EnsureTournamentInitialized() {
    if (!std::exchange(_tournamentInitialized, true)) social::TournamentManager::Init({});
}

}  // namespace qs
