#pragma once

#include <boost/describe.hpp>

#include "game/core/mono_singleton.h"

namespace qs {

/// What a prestige leaves for the next scene to announce.
struct PrestigeUnlocksData {
    bool showPrestigeUnlocks = false;
    int prestigeTokensEarned = 0;
};
BOOST_DESCRIBE_STRUCT(PrestigeUnlocksData, (), (showPrestigeUnlocks, prestigeTokensEarned))

/// Celebrates a prestige after the reload, counting up its level and its tokens.
class PrestigeUnlocksPanel : public MonoSingleton<PrestigeUnlocksPanel> {
public:
    static constexpr const char* PrestigeUnlocksDataKey = "PrestigeUnlocksData";

    void Init();

    static PrestigeUnlocksData LoadPrestigeUnlocksData();
    static void SavePrestigeUnlocksData(bool show, int tokensEarned);

private:
    Task AnimatePanel(int prestigeLevel, int tokensEarned);
};

}  // namespace qs
