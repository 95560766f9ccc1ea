#pragma once

#include <functional>

#include "game/progression/talents/talent_data.h"

namespace qs {

/// Writes the talents into the crowd, the incomes and the mine, given what each type adds up to.
void WriteTalentEffects(const std::function<int(TalentType)>& sumOf);

}  // namespace qs
