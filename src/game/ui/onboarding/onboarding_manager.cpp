/*
 * Keeps the record of finished tutorials and starts the next one that is due. `LoadOnboardingData`
 * has to run before anything asks for a tutorial, since until then the list is empty and nothing
 * counts as due. The choice itself is left to `NextOnboarding`, which reads the configured table
 * and the loaded list side by side.
 */
#include "game/ui/onboarding/onboarding_manager.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/storage/record.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/persistence/saved_keys.h"

namespace qs {
namespace {

const OnboardingTable& Requirements() { return Config().onboardingRequierements.Rows(); }

}  // namespace

void OnboardingManager::LoadOnboardingData() {
    const auto stored = TryLoadRecord<OnboardingCompleteDataList>(OnboardingSaveKey);
    // Aligning on each load gives a feature newly added to the table an open entry, and drops one
    // that has left it.
    onboardingCompleteDataList = AlignOnboardings(Requirements(), stored.value_or(OnboardingCompleteDataList{}));
    // Only a missing record is written back at once; after a successful load, the aligned list
    // reaches storage with the next completion.
    if (!stored) SaveOnboardingData();
}

void OnboardingManager::SaveOnboardingData() const { SaveRecord(OnboardingSaveKey, onboardingCompleteDataList); }

void OnboardingManager::SetOnboardingCompleted(FeatureType featureType) {
    auto& list = onboardingCompleteDataList.list;
    const auto entry = std::ranges::find(list, featureType, &OnboardingCompleteData::featureType);
    // A feature without a row in the table has no entry, so its completion changes and saves
    // nothing.
    if (entry == list.end()) return;
    entry->isCompleted = true;
    SaveOnboardingData();
}

void OnboardingManager::LaunchFirstAvailableOnboarding() {
    const auto feature = Next();
    if (!feature) return;
    if (const auto tutorial = tutorials_.find(*feature); tutorial != tutorials_.end()) tutorial->second();
    Log::Info("Launching onboarding for {}", EnumName(*feature));
}

std::optional<FeatureType> OnboardingManager::Next() const {
    // The tabs and panels that the tutorials lead through exist only in a normal level.
    if (!GameManager::Instance()->UsesNormalMetaSystems()) return std::nullopt;
    return NextOnboarding(Requirements(), onboardingCompleteDataList,
                          GameManager::Instance()->hooks.currentChapterIndex(),
                          LevelManager::Instance()->GetWorldPlayedLevelCount());
}

namespace {

const SavedKey SavedKeys[] = {SavedKey::Carried(
    {"OnboardingCompleteData", OnboardingManager::OnboardingSaveKey, "", CloudWritePolicy::ExistingOnly})};

}  // namespace

}  // namespace qs
