/*
 * Shows the celebration that a prestige leaves behind for the next scene. The level and the tokens
 * earned reach it through a saved record, which Init reads and clears as it starts the animation.
 * The animation rolls the level, counts up the tokens and sends them flying, then raises the event
 * on which PrestigeTutorial continues. PrestigeManager must have its level loaded before Init,
 * since the level comes from there and not from the record.
 */
#include "game/progression/prestige/prestige_unlocks_panel.h"

#include "engine/storage/record.h"
#include "engine/ui/screen.h"
#include "game/core/currency/currency_type.h"
#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/persistence/saved_keys.h"
#include "game/progression/eras/celebration.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

/// Repeats the record's flag, and stands in for a record that is missing.
constexpr const char* ShowKey = "ShowPrestigeUnlocks";
constexpr int FlyingTokens = 20;

Task PlayLevelSection(kit::PanelView panel, int prestigeLevel) {
    const CelebrationSection section = AddSection(panel, "LevelSection");
    kit::Ribbon(*section.node, "PRESTIGE LEVEL", Theme::Gold, At::Center(520, 104, 0, 330));
    kit::Icon(section.node, "👑", At::Center(260, 260, 0, 110));
    const Roller roller = AddRoller(*section.node, At::Center(500, 220, 0, -140));
    kit::Label(roller.previous, std::to_string(prestigeLevel), 170, At::Fill());
    // Level 1 rolls from 1 to 2. The addition saturates, so the largest int does not overflow.
    kit::Label(roller.next, std::to_string(SaturatingAdd(prestigeLevel, 1)), 170, At::Fill()).color = Theme::Yellow;
    co_await ShowSection(section);
    co_await Roll(roller);
    co_await BlowAway(section);
}

Task PlayTokensSection(kit::PanelView panel, int tokensEarned) {
    const CelebrationSection section = AddSection(panel, "TokensSection");
    kit::Ribbon(*section.node, "TOKENS EARNED", Theme::Gold, At::Center(520, 104, 0, 330));
    const Ref<Image> token = kit::Icon(section.node, "prestige_token", At::Center(280, 280, 0, 70));
    const Ref<Text> count = kit::Label(section.node, "0", 140, At::Center(600, 180, 0, -180));
    count->node().SetScale(0.5f);
    co_await ShowSection(section);

    PlaySound(Sound::CountPrize);
    // The growth runs alongside the count below, and both take one second, so only the count is
    // awaited.
    Tween::Scale(count, 1, 1).SetEase(Ease::OutBack);
    const auto show = [count, tokensEarned](float share) {
        // The product is taken in double because a float cannot hold every large int exactly. With
        // 40 tokens, a share of 0.25 shows 10, and a share of 1 shows the exact total.
        count->SetText(std::to_string(RoundToInt(static_cast<double>(tokensEarned) * share)));
    };
    co_await Tween::Value(count, 0, 1, 1, show).SetEase(Ease::Linear);
    Tween::ShakeRotation(token, {0, 0, 8}, 0.3f, 20);
    co_await Tween::Scale(token, 1.2f, 0.3f).SetEase(Ease::InBack);

    Tween::Scale(token, 0, 0.2f);
    // The launch takes an offset from the screen's centre: on a 1080 by 1920 screen, a token at
    // (540, 1100) gives (0, 140).
    const Vec2 fromCentre = Vec2(token->node().Position()) - Screen::Size() * 0.5f;
    UICollectable::Instance()->LaunchAnimatonScreenPos(CurrencyType::PrestigeToken, fromCentre, FlyingTokens);
    co_await Seconds(0.6f);
}

}  // namespace

PrestigeUnlocksData PrestigeUnlocksPanel::LoadPrestigeUnlocksData() {
    // The record wins when it can be loaded. Without one, a flag of 1 still brings the
    // celebration, but with 0 tokens.
    return TryLoadRecord<PrestigeUnlocksData>(PrestigeUnlocksDataKey)
        .value_or(PrestigeUnlocksData{.showPrestigeUnlocks = Prefs::GetInt(ShowKey) == 1});
}

void PrestigeUnlocksPanel::SavePrestigeUnlocksData(bool show, int tokensEarned) {
    // Both places are written together so that the fallback flag agrees with the record.
    Prefs::SetInt(ShowKey, show ? 1 : 0);
    SaveRecord(PrestigeUnlocksDataKey, PrestigeUnlocksData{show, tokensEarned});
}

void PrestigeUnlocksPanel::Init() {
    const PrestigeUnlocksData pending = LoadPrestigeUnlocksData();
    if (pending.showPrestigeUnlocks) {
        StartTask(this, AnimatePanel(PrestigeManager::Instance()->prestigeLevel, pending.prestigeTokensEarned));
        // Cleared as soon as the animation starts, so quitting halfway does not replay it. The
        // animation already has its own copies of the level and the tokens.
        SavePrestigeUnlocksData(false, 0);
    }
    // Also clears a flag that is still set while the record says that nothing is pending.
    Prefs::SetInt(ShowKey, 0);
}

Task PrestigeUnlocksPanel::AnimatePanel(int prestigeLevel, int tokensEarned) {
    const kit::PanelView panel = OpenCelebration(node(), "PrestigeUnlocks", Theme::Purple);
    co_await PlayLevelSection(panel, prestigeLevel);
    co_await PlayTokensSection(panel, tokensEarned);
    // The panel closes before the event, because listeners may open their own guidance at once.
    CloseCelebration(panel);
    TheEvents<ProgressionEvents>().OnPrestigeUnlocksSequenceFinished.Invoke();
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"ShowPrestigeUnlocks", ShowKey, 0, CloudWritePolicy::ExistingOnly}),
    SavedKey::Carried({"PrestigeUnlocksData", PrestigeUnlocksPanel::PrestigeUnlocksDataKey, ""}),
};

}  // namespace

}  // namespace qs
