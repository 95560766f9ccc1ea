/*
 * Builds the playable era list in two steps: authored eras first get their tuning from the
 * settings, then prefixed copies of the whole list are appended to lengthen the game. Both steps
 * overwrite the same seven tuning fields and leave the rest of an era as it was.
 */
#include "game/progression/eras/chapter_list.h"

#include "game/core/config/config_records.h"

namespace qs {
namespace {

void Apply(const ChapterConfig& config, ChapterData& era) {
    era.levelEndLenght = config.levelEndLenght;
    era.levelEndHardnessMultiplier = static_cast<float>(config.levelEndHardnessMultiplier);
    era.desiredChapterCompleteLevelCount = config.desiredChapterCompleteLevelCount;
    era.desiredChapterPrestigeCount = config.desiredChapterPrestigeCount;
    era.anvilCostMultiplier = static_cast<float>(config.anvilCostMultiplier);
    era.incrementalCostMultiplier = static_cast<float>(config.incrementalCostMultiplier);
    era.overallHardnessMultiplier = static_cast<float>(config.overallHardnessMultiplier);
}

}  // namespace

std::vector<ChapterData> MakeChapterList(std::vector<ChapterData> authored, const ChapterSettings& settings) {
    for (int i = 0; i < Count(authored); ++i) {
        // A slot may lie past the end of the configs or be null; both fall back to the default
        // config.
        const bool hasOwn = HasIndex(settings.chapterConfigs, i) && settings.chapterConfigs[i];
        Apply(hasOwn ? *settings.chapterConfigs[i] : settings.defaultChapterConfig, authored[i]);
    }
    return authored;
}

void LoopChapterList(std::vector<ChapterData>& chapters, const std::vector<std::string>& prefixes,
                     const ChapterSettings& settings, int eraIndex) {
    // Counted before anything is appended, so copies are not copied again. Three eras with two
    // prefixes give nine: the originals at 0 to 2, then 3 to 5 and 6 to 8.
    const int originals = Count(chapters);
    for (const std::string& prefix : prefixes) {
        for (int i = 0; i < originals; ++i) {
            ChapterData copy = chapters[i];
            copy.chapterName.insert(0, prefix);
            // The same for all copies: index 4 gives 5.
            copy.damageMultiplier = SaturatingAdd(eraIndex, 1);
            Apply(settings.defaultChapterConfig, copy);
            chapters.push_back(std::move(copy));
        }
    }
}

}  // namespace qs
