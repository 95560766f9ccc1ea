#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace qs {

namespace social {
struct Player;
}

/// Starts the social client and then the tournament client, once for each launch. It is added to a node of its own in
/// the boot scene, and survives that scene.
class SocialManager : public Component {
public:
    /// The first one made; later ones destroy themselves.
    static Ref<SocialManager> Instance();
    /// Whether the social start has answered, online or not. The loading screen waits for this.
    static bool HasAnswered();

    void Init();

    /// The game's one mutable copy of the local player; null until the start has answered. After a first launch
    /// without a network it has no id and no name.
    std::shared_ptr<social::Player> CurrentPlayer;

protected:
    void Awake() override;

private:
    void OnSocialInitialize();
    void OnSocialInitializeFailed(const std::string& error);
    void TakePlayer();
    void EnsureTournamentInitialized();

    bool _initCalled = false;
    bool _isInitialized = false;
    bool _tournamentInitialized = false;
};

}  // namespace qs
