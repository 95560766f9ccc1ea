#pragma once

#include <memory>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/ui/screens/modal_scope.h"

namespace qs {

class SkillCard;
class SkillsPanelButton;
struct HeroData;
struct SkillData;
struct SkillsPanelView;

/// Lists every card that a run can deal: those of the equipped heroes, and the neutral ones.
class SkillsPanel : public MonoSingleton<SkillsPanel> {
public:
    explicit SkillsPanel(SkillsPanelButton& button);
    ~SkillsPanel() override;

    std::vector<Ref<SkillCard>> skillCards;

    /// Also takes the cards that the era has outgrown out of this level.
    void Init();
    void OpenPanel();
    void ClosePanel();

private:
    void HandleOnHeroEquipped(const HeroData& hero);
    void BuildView();
    void ShowHeroes(const HeroData* secondHero);
    void Fill();
    void AddHeroCards(const HeroData* hero, float y);
    void AddNeutralCards();
    void AddCard(Node& area, const SkillData& skill, Vec2 position);

    Ref<SkillsPanelButton> openButton;
    /// Built when it is first opened.
    std::unique_ptr<SkillsPanelView> view_;
    /// The roster index of the hero in the title, or -1.
    int titleHero_ = -1;
    ModalScope modal_;
};

void BuildSkillsPanel(Node& root);

}  // namespace qs
