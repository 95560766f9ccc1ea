#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/markup.h"
#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"

namespace qs {

class DialogueBox;

enum class DialogueBoxType { Normal, Warning, Error };

/// Shows toasts: short messages that rise and fade. There are none in a race.
class DialogueBoxManager : public MonoSingleton<DialogueBoxManager> {
public:
    /// Of calls that follow each other faster than this, only the first shows.
    static constexpr float minInterval = 0.25f;

    /// Marks warnings and errors by a prefix as well as by their colour.
    bool useTypePrefix = false;

    DialogueBoxManager();

    void LaunchDialogue(const std::string& dialogue, DialogueBoxType type = DialogueBoxType::Normal);
    /// A dialogue put together from three texts; nothing in the game calls it yet.
    void LaunchDialogueBuilt(const std::string& prefix, const std::string& text, const std::string& suffix,
                             DialogueBoxType type = DialogueBoxType::Normal);
    static Color ResolveColor(DialogueBoxType type);

    void SafeDespawn(DialogueBox& box);
    void CloseAll();

private:
    void OnDisable() override { CloseAll(); }
    /// The toast that shows this text now, if one does: the same message again starts it over rather than stacking a
    /// copy on it, so a repeated refusal shows once, while different messages still show one above the other.
    Ref<DialogueBox> ShownWith(const std::string& text) const;
    DialogueBox& NewBox();

    /// Made with the first box.
    BasicPool<DialogueBox> pool_;
    std::vector<Ref<DialogueBox>> dialogueBoxes;
    double lastLaunchTime = 0;
};

/// Shows an ordinary toast.
inline void Toast(const std::string& text) { DialogueBoxManager::Instance()->LaunchDialogue(text); }
/// Shows an ordinary toast of the game's own text, which may have tags, and then one that came from outside, such as a
/// server's reason, which shows as it stands.
inline void Toast(const std::string& text, std::string_view outside) { Toast(text + EscapeMarkup(outside)); }

}  // namespace qs
