#pragma once

#include <string>
#include <vector>

#include "game/run/levels/chapter_data.h"

namespace qs {

struct ChapterSettings;

/// Copies of the authored eras, each tuned by the config at its position or else by the default one.
std::vector<ChapterData> MakeChapterList(std::vector<ChapterData> authored, const ChapterSettings& settings);

/// Appends one default-tuned copy of the whole list for each prefix, all as strong as the era at `eraIndex` should be.
void LoopChapterList(std::vector<ChapterData>& chapters, const std::vector<std::string>& prefixes,
                     const ChapterSettings& settings, int eraIndex);

}  // namespace qs
