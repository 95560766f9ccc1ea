#include "game/social/game/social_manager.h"

#include "engine/scene/node.h"

namespace qs {

// TODO(social): the client's player record, and the start itself.
struct social::Player {};

namespace {

struct LiveBridge {
    Ref<SocialManager> manager;
};

}  // namespace

Ref<SocialManager> SocialManager::Instance() { return Slot<LiveBridge>().manager; }

bool SocialManager::HasAnswered() { return Instance() && Instance()->CurrentPlayer; }

void SocialManager::Awake() {
    if (Instance()) return node().Destroy();
    Slot<LiveBridge>().manager = this;
    node().KeepAcrossScenes();
    Init();
}

void SocialManager::Init() {
    _initCalled = _isInitialized = _tournamentInitialized = true;
    CurrentPlayer = std::make_shared<social::Player>();
}

}  // namespace qs
