#include "game/ui/onboarding/onboarding_manager.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/storage/record.h"
#include "game/companions/mounts/mount_onboarding.h"
#include "game/companions/pets/pet_onboarding.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_manager.h"
#include "game/equipment/artifacts/artifact_onboarding.h"
#include "game/mine/mine_grid_manager.h"
#include "game/persistence/saved_keys.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/talents/talent_manager.h"

namespace qs {
namespace {

const OnboardingTable& Requirements() { return Config().onboardingRequierements.Rows(); }

void BeginTutorial(FeatureType feature) {
    switch (feature) {
        case FeatureType::Mining: return MineGridManager::Instance()->OnboardMechanic();
        case FeatureType::Talents: return TalentManager::Instance()->OnboardMechanic();
        case FeatureType::Pet: return PetOnboarding::Instance()->OnboardMechanic();
        case FeatureType::Mounts: return MountOnboarding::Instance()->OnboardMechanic();
        case FeatureType::Artifacts: return ArtifactOnboarding::Instance()->OnboardMechanic();
        default: return;
    }
}

}  // namespace

void OnboardingManager::LoadOnboardingData() {
    const auto stored = TryLoadRecord<OnboardingCompleteDataList>(OnboardingSaveKey);
    onboardingCompleteDataList = AlignOnboardings(Requirements(), stored.value_or(OnboardingCompleteDataList{}));
    if (!stored) SaveOnboardingData();
}

void OnboardingManager::SaveOnboardingData() const { SaveRecord(OnboardingSaveKey, onboardingCompleteDataList); }

void OnboardingManager::SetOnboardingCompleted(FeatureType featureType) {
    auto& list = onboardingCompleteDataList.list;
    const auto entry = std::ranges::find(list, featureType, &OnboardingCompleteData::featureType);
    if (entry == list.end()) return;
    entry->isCompleted = true;
    SaveOnboardingData();
}

void OnboardingManager::LaunchFirstAvailableOnboarding() {
    const auto feature = Next();
    if (!feature) return;
    BeginTutorial(*feature);
    Log::Info("Launching onboarding for {}", EnumName(*feature));
}

std::optional<FeatureType> OnboardingManager::Next() const {
    // The tabs and panels that the tutorials lead through exist only in a normal level.
    if (!GameManager::Instance()->UsesNormalMetaSystems()) return std::nullopt;
    return NextOnboarding(Requirements(), onboardingCompleteDataList, ChapterManager::Instance()->CurrentChapterIndex(),
                          LevelManager::Instance()->GetWorldPlayedLevelCount());
}

namespace {

const SavedKey SavedKeys[] = {SavedKey::Carried(
    {"OnboardingCompleteData", OnboardingManager::OnboardingSaveKey, "", CloudWritePolicy::ExistingOnly})};

}  // namespace

}  // namespace qs
