#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

class ExclamationMark;

/// The pre-run button of the funds. It comes with Gear, from the second level of that era on.
class FundsPanelButton final : public MonoSingleton<FundsPanelButton> {
public:
    Ref<ExclamationMark> exclamationMark;

    /// Lit while a fund that the era has opened has a reward to claim.
    void HandleExclamation();
    void HandleOnButtonClick();

private:
    void Start() override;
};

void BuildFundsPanelButton(Node& stack);

}  // namespace qs
