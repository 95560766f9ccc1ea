#pragma once

namespace qs {

/// Answers what the profile card asks of the gear, the pets, the mount and the eras.
void AnswerProfileContent();

}  // namespace qs
