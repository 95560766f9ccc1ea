#pragma once

namespace qs {

/// Answers the God set's row on the gear page with the ways to the growth event's shop and to the gacha.
void AnswerGodSetShops();

}  // namespace qs
