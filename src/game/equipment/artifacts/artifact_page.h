#pragma once

#include <vector>

#include "game/equipment/artifacts/artifact_rules.h"
#include "game/ui/kit/panels.h"
#include "game/ui/screens/modal_scope.h"

namespace qs {

class ArtifactItemSetController;
class ExclamationMark;
class ScrollView;

/// The artifacts' sub page of the gear tab: the sets with their members, each opening its detail popup.
class ArtifactPage final : public Component {
public:
    kit::PanelView page;
    Ref<Node> lockRectGo;
    Ref<ScrollView> setList;
    std::vector<Ref<ArtifactItemSetController>> sets;
    Ref<kit::TileButton> openChestPanelButton;
    Ref<ExclamationMark> openChestButtonExclamationMark;
    Ref<kit::TileButton> shopButton;
    Ref<ExclamationMark> shopButtonExclamationMark;

    void Open();
    void Close();
};

ArtifactPage& BuildArtifactPage(Node& layer);

struct ArtifactDetailView {
    kit::PanelView popup;
    Ref<Image> itemBgImage;
    Ref<Image> itemImage;
    Ref<Text> rarityTMP;
    /// As many as the highest star level shows.
    std::vector<Ref<Image>> starGos;
    Ref<Image> starLevelEffectImage;
    Ref<Text> starLevelEffectTypeTMP;
    Ref<Text> starLevelCurrentTierTMP;
    Ref<Text> starLevelNextTierTMP;
    Ref<Text> starLevelCurrentTierValueTMP;
    Ref<Text> starLevelNextTierValueTMP;
    Ref<Node> passiveEffectGo;
    Ref<Text> missionText;
    Ref<Text> rewardText;
    Ref<Text> limitText;
    Ref<Text> obtainedText;
    Ref<kit::TileButton> unlockButton;
    Ref<Text> unlockButtonCardCountTMP;
    Ref<ExclamationMark> unlockButtonExclamationMark;
    Ref<kit::TileButton> starUpButton;
    Ref<Text> starUpButtonCardCountTMP;
    Ref<Text> starUpButtonStarDustCountTMP;
    Ref<ExclamationMark> starUpButtonExclamationMark;
};

/// One artifact: its stars, their effect, its first passive, and the button that unlocks it or adds a star.
class ArtifactDetailPopup final : public Component {
public:
    explicit ArtifactDetailPopup(const ArtifactDetailView& view);

    void OpenPanel(int artifactId);
    void ClosePanel();
    bool IsOpen() const { return view_.popup.IsShown(); }
    const ArtifactDetailView& View() const { return view_; }

private:
    void Init(const ArtifactItemDataSO& artifact);
    void SetTiers(const ArtifactItemDataSO& artifact, int level);
    void SetPassive(const ArtifactItemDataSO& artifact);
    void SetButtons(const ArtifactItemDataSO& artifact);
    void Unlock();
    void StarUp();

    ArtifactDetailView view_;
    int artifactId_ = -1;
    ModalScope modal_;
};

ArtifactDetailPopup& BuildArtifactDetailPopup(Node& layer);

}  // namespace qs
