#pragma once

// What the player has made of each hero, read from the saved records. Indexes are places in the roster.
namespace qs {

struct HeroCardStruct;
struct HeroData;
struct HeroPerksData;
struct SkillData;

/// Null outside the roster, and so for an empty slot. It lasts as long as the scene.
const HeroData* GetRosterHero(int index);

/// Gives every hero of the roster its two records, and saves the lists that grew.
void FillHeroRecords();
/// They throw for a hero without a record.
HeroCardStruct& GetHeroCardRecord(int index);
HeroPerksData& GetHeroPerksRecord(int index);

/// The steps bought, never outside the track.
int GetHeroProgress(const HeroData& hero);
/// Every step of the track is bought: there is no next price to count towards.
bool IsTrackFinished(const HeroData& hero);
/// From 0.
int GetHeroLevel(const HeroData& hero);
/// From 1, as the player counts.
int GetShownHeroLevel(const HeroData& hero);
/// The strength of the hero's ability at its level.
int GetHeroPerkValue(const HeroData& hero);
/// The card that the hero starts each run with, or null.
const SkillData* GetSelectedPermaSkill(const HeroData& hero);

}  // namespace qs
