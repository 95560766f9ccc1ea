#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace qs {

BOOST_DEFINE_ENUM_CLASS(DialogueSpreakerOrientation, Left, Right)

/// One part of a dialogue. Sprites are icon names; an empty one, like an empty clip, is none.
struct DialogueParams {
    std::string SpeakerName;
    std::string SpeakerSprite;
    std::string Dialogue;
    DialogueSpreakerOrientation SpeakerOrientation = DialogueSpreakerOrientation::Left;
    std::string audioClip;
    std::string IndicatedObjectSprite;
    std::string IndicatedObjectText;
};
BOOST_DESCRIBE_STRUCT(DialogueParams, (),
                      (SpeakerName, SpeakerSprite, Dialogue, SpeakerOrientation, audioClip, IndicatedObjectSprite,
                       IndicatedObjectText))

struct Dialogue {
    /// Tells the author what it is for.
    std::string dialogueName;
    std::vector<DialogueParams> dialogueParams;
};
BOOST_DESCRIBE_STRUCT(Dialogue, (), (dialogueName, dialogueParams))

/// Tutorials name their dialogues by index.
struct DialogueTable {
    static constexpr const char* Asset = "data/dialogues.json";

    std::vector<Dialogue> dialogues;
    Dialogue errorDialogue;
};
BOOST_DESCRIBE_STRUCT(DialogueTable, (), (dialogues, errorDialogue))

}  // namespace qs
