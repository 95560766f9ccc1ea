/*
 * Loads the best damage when the component wakes, then compares it with the level's total, saves a
 * new best and animates the result. Saving comes before the check for the label, so a record is
 * kept even where no text shows it.
 */
#include "game/run/finish/summary_manager.h"

#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/core/util/extentions.h"
#include "game/persistence/saved_keys.h"
#include "game/run/combat/damagable_manager.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {

void SummaryManager::Init() { damageHighScore_ = Prefs::GetFloat(DamageHighScoreKey); }

void SummaryManager::HandleHighScore() {
    constexpr float Delay = 0.4f;
    constexpr float Seconds = 0.2f;

    const float totalDamage = DamagableManager::Instance()->totalDamage;
    // A tie counts as a new best, and so does a level without damage while the best is 0.
    const bool isNewBest = totalDamage >= damageHighScore_;
    if (isNewBest) Prefs::SetFloat(DamageHighScoreKey, totalDamage);

    if (!damageHighScoreText) return;
    Text& text = *damageHighScoreText;
    text.SetText(isNewBest ? "NEW BEST!"
                           : "BEST: " + SpriteTag(TextSprite::Critical) + " " +
                                 Extentions::ToStringShortenedNumber(damageHighScore_, "0.0"));
    text.color = Color::White.WithAlpha(0);
    // A new best drops in from double size, while the old one grows from nothing.
    text.node().SetScale(isNewBest ? 2 : 0);
    Tween::Tint(text, isNewBest ? Color::Yellow : Color::White.WithAlpha(0.35f), Seconds).SetDelay(Delay);
    Tween::Scale(text, 1, Seconds).SetDelay(Delay).SetEase(isNewBest ? Ease::InQuad : Ease::OutSine);
}

namespace {

const SavedKey SavedKeys[] = {SavedKey::Carried({"DamageHighScore", SummaryManager::DamageHighScoreKey, 0.0f})};

}  // namespace

}  // namespace qs
