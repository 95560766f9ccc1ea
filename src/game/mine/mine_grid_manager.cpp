/*
 * Runs the mine: it owns the grid's runtime state, reachability and saves, opens and closes the
 * panel, pays rewards and leads the tutorial. Init restores the stored mine and hooks saving to
 * its changes, while the screen is built only when the panel first opens, so code that touches the
 * view copes with its absence. BuildMineLabel and MineLabel form the entry card on the raids page,
 * which leads to OpenPanel. BuildMine puts the components into the scene and connects the shop and
 * the tutorial to them.
 */
#include "game/mine/mine_grid_manager.h"

#include <fmt/format.h>

#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/ui/scroll_view.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/core/game_config.h"
#include "game/core/util/feature_gate.h"
#include "game/mine/currency_progression.h"
#include "game/mine/mine_content.h"
#include "game/mine/mine_currency_burst.h"
#include "game/mine/mine_grid_view.h"
#include "game/mine/mine_offers_manager.h"
#include "game/mine/mine_scene.h"
#include "game/mine/mine_side_buttons.h"
#include "game/mine/mine_tool_drag_controller.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/race/raids/raids_page.h"
#include "game/race/raids/raids_panel.h"
#include "game/shop/shop_hooks.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/navigation_bar_tab.h"
#include "game/ui/onboarding/onboarding_manager.h"
#include "game/ui/rewards/grants.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

constexpr int TutorialDialogue = 16;
constexpr int ChallengesSubTab = 1;
/// The tutorial digs this cell of the window, below the start's open ground.
constexpr CellPos TutorialCell{8, 3};

/// The progressions' cursors last as long as the process, like the authored tables they come from.
struct MineProgressions {
    // A copy of the loaded table, because paying out moves the tracks' cursors and, in Scaling
    // mode, raises the starts of their steps, while the loaded content is constant.
    std::vector<CurrencyProgression> all = LoadMineContent().progressions;
};

MineStream MakeStream() { return MineStream(LoadMineContent().stream); }

}  // namespace

// The runtime takes its stream as a constructor argument, so the mine's content is already loaded
// while the manager is being constructed, before Init.
MineGridManager::MineGridManager() : runtime(MakeStream()) {}

void MineGridManager::Init() {
    const MineContent& content = LoadMineContent();
    treasureSaveSystem.LoadNow();
    runtime.Init();
    reachability.treasureAsEmpty = content.treasureAsEmpty;
    reachability.Init(&runtime);
    // The seed starts two rows below the top of the window in the middle column, which is column 3
    // of 7. This comes before LoadNow, so a stored mine can replace it.
    reachability.SetSeed(runtime.VisibleRowStart() + 2, runtime.Cols() / 2);
    // The save receives pointers to the live objects, which is why the later SaveNow calls need no
    // arguments. Either progression pointer is null when the content has none of that name.
    saveSystem.Init({&runtime, &reachability, &counts, GetCurrencyProgressionData(SingleCell),
                     GetCurrencyProgressionData(Treasure)});
    // The reachability follows the window before the save stores it.
    runtime.onShiftPerformed = [this] {
        reachability.HandleShift();
        saveSystem.SaveNow();
    };
    // Each reported cell change is saved at once, so a quit between two digs does not lose the
    // first.
    runtime.onCellChanged = [this](int, int, const GridCellData*) { saveSystem.SaveNow(); };
    const bool found = saveSystem.LoadNow();

    MineToolDragController& tools = *MineToolDragController::Instance();
    tools.Init();
    // Only a mine without a record gets the default tools; otherwise the stock the player already
    // has stays as it is.
    if (!found) {
        tools.SetDefaultDPD();
        // Without a record every scene would hand out the default stock again, over tools won elsewhere.
        saveSystem.SaveNow();
    }
    if (const auto side = MiningPanelGuidanceButtons::Instance()) side->SetSliced();
    SetMeterCounter();
    TheEvents<ProgressionEvents>().OnTreasureCollected.Add(this, &MineGridManager::HandleOnTreasureCollected);
    if (const auto raids = RaidsPanel::Instance()) {
        raids->OnPageBuilt.Add(this, [](RaidsPage& page) { BuildMineLabel(*page.challengesSection->content); });
    }
}

CurrencyProgression* MineGridManager::GetCurrencyProgressionData(std::string_view type) {
    auto& all = Slot<MineProgressions>().all;
    const auto found = std::ranges::find(all, type, &CurrencyProgression::name);
    // Only the two known names are answered: any other gives null, even if the table holds a
    // progression called that.
    return found == all.end() || (type != SingleCell && type != Treasure) ? nullptr : &*found;
}

// Empty until the panel has been opened for the first time, so callers have to check it.
Ref<MineGridView> MineGridManager::View() const { return screen_ ? screen_->grid : Ref<MineGridView>(); }

// The screen

void MineGridManager::BuildScreen() {
    screen_ = BuildMineScreen(*UIManager::Instance()->panelsPanel, runtime.Rows(), runtime.Cols(),
                              runtime.VisibleRowStart(), runtime.VisibleRowEnd());
    screen_->grid->Init(*this);
    screen_->page.close->onClickBound.Add(this, &MineGridManager::ClosePanel);
    burst_ = screen_->page.root->Add<UICurrencyBurst>();
    burst_->settings = LoadMineContent().burst;
    burst_->fxRoot = screen_->page.root;
    // Tool tokens fly to the buttons of the tools they add to, so the targets can be set only
    // after the screen exists.
    burst_->targetDynamite = screen_->tools.Of(ToolKind::Dynamite).button->node();
    burst_->targetPickaxe = screen_->tools.Of(ToolKind::Pickaxe).button->node();
    burst_->targetDrill = screen_->tools.Of(ToolKind::Drill).button->node();
    MineToolDragController::Instance()->Bind(screen_->tools);
    if (const auto side = MiningPanelGuidanceButtons::Instance()) side->Bind(screen_->side);
}

void MineGridManager::OpenPanel() {
    // Built at the first opening and kept from then on, as ClosePanel only hides the page.
    if (!screen_) BuildScreen();
    NavigationBar::Instance()->HideNavigationBar();
    UICollectable::Instance()->SetCurrencyLabels({CurrencyType::Coal, CurrencyType::Ruby, CurrencyType::Gems},
                                                 LayoutAxisType::Horizontal);
    // The view is brought up to date before the page shows, so changes made while the panel was
    // closed are already in place when it appears.
    SyncViewAndInteractables();
    SetMeterCounter();
    screen_->page.Show();
    isPanelOpen_ = true;
}

void MineGridManager::ClosePanel() {
    NavigationBar::Instance()->ShowNavigationBar();
    if (screen_) screen_->page.Hide();
    // The tutorial waits on this flag, both for the panel to open and for it to close.
    isPanelOpen_ = false;
    UICollectable::Instance()->SetCurrencyLabels({}, LayoutAxisType::Horizontal);
}

void MineGridManager::SyncViewAndInteractables() {
    if (!screen_) return;
    // Reseeding comes first, because the cells' interactable state below is taken from the
    // reachability it may change.
    ReseedWhenNothingIsReachable(runtime, reachability);
    screen_->grid->RefreshAll();
    screen_->grid->ApplyInteractables(reachability);
}

void MineGridManager::SetMeterCounter() {
    // Does nothing before the screen exists; OpenPanel calls this again after building it, so the
    // depth is filled in by the time the page shows.
    if (screen_) screen_->depthText->SetText(DepthText(runtime.BaseStreamRow()));
}

// Payment

int MineGridManager::MineUpdateCurrencyUI(int kind) { return RollCellReward(kind, counts); }

void MineGridManager::AwardCoal_Void(int amount) {
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Coal, amount, "mining_coal");
}

void MineGridManager::AwardRuby_Void(int amount) {
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Ruby, amount, "mining_ruby");
}

void MineGridManager::AwardGem_Void(int amount) {
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Gems, amount, "mining_gem");
}

void MineGridManager::AwardDynamite_Void(int amount) { MineToolDragController::Instance()->AddDynamite(amount); }

void MineGridManager::AwardDrill_Void(int amount) { MineToolDragController::Instance()->AddDrill(amount); }

void MineGridManager::AwardPickaxe_Void(int amount) { MineToolDragController::Instance()->AddPickaxe(amount); }

void MineGridManager::HandleOnTreasureCollected(MineTreasureCell& cell) {
    std::vector<GrantedItem> rewards;
    // Only the first entry spells out the tuple; the braced ones after it take their type from it.
    for (const auto& [type, amount, source] : {std::tuple{CurrencyType::Coal, cell.coalCount, "mining_treasure_coal"},
                                               {CurrencyType::Ruby, cell.rubyCount, "mining_treasure_ruby"},
                                               {CurrencyType::Gems, cell.gemCount, "mining_treasure_gem"}}) {
        // Amounts of zero are neither granted nor listed: 5 coal, 0 rubies and 2 gems make two
        // rewards.
        if (amount <= 0) continue;
        rewards.push_back(GrantedItem::Of(type, amount));
        // The reward is granted here, before the panel is asked to show it, so the payment does
        // not depend on the display.
        Grants::Give(rewards.back(), source);
    }
    RewardsPanel::Instance()->DisplayRewards(rewards);
}

// The tutorial

void MineGridManager::OnboardMechanic() { StartRoutine(Onboard()); }

// Leads the player through a dialogue, the tabs, the mine's label, one dig and the way back, each
// step awaiting the one before. The steps for the label, the cell and the close button are passed
// over when their target does not exist, so the routine still goes on to the end.
Task MineGridManager::Onboard() {
    const auto complete = [] {
        OnboardingManager::Instance()->SetOnboardingCompleted(FeatureType::Mining);
        TheEvents<AppEvents>().OnOnboardingCompleted.Invoke();
    };
    const GridCellData* cell = runtime.GetCell(TutorialCell.row, TutorialCell.col);
    // There is nothing to teach when the tutorial's cell is no longer solid or the player already
    // holds coal, so the tutorial is completed without being played.
    if (!cell || !cell->IsSolid() || Balance(CurrencyType::Coal) > 0) {
        complete();
        Log::Info("Mining Onboarding skipped");
        co_return;
    }
    co_await DialogueManager::Instance()->Play(TutorialDialogue);
    NavigationBar& bar = *NavigationBar::Instance();
    co_await GuideTo(bar.GetTab(NavigationBar::RaidsPage)->button);
    co_await Seconds(0.35f);
    co_await GuideTo(bar.GetSubTab(ChallengesSubTab)->button);
    co_await Seconds(0.3f);
    // The search includes inactive nodes, so a label on a page that is not showing is found too.
    const Ref<MineLabel> label = Scene::Root().GetInChildren<MineLabel>(Include::Inactive);
    if (label) co_await GuideTo(label->button, [this] { return isPanelOpen_; });
    co_await Seconds(0.3f);
    // The cell's view is fetched once the mine stands open: every refresh takes new ones.
    const auto dug = [this] {
        // Looks the cell up anew at each call, since digging changes it. A missing cell counts as
        // dug, which keeps the wait below from hanging on it.
        const GridCellData* now = runtime.GetCell(TutorialCell.row, TutorialCell.col);
        return !now || !now->IsSolid();
    };
    if (const auto view = View(); view && !dug()) {
        if (const Ref<MineGridCell> target = view->GetCell(TutorialCell)) {
            // Switched on by hand whatever the reachability says, because the guide goes on only
            // once this very cell has been dug.
            target->button->interactable = true;
            co_await GuideTo(target->button, dug);
        }
    }
    // Completion is recorded right after the dig and does not wait for the way back; the event
    // that announces it follows at the very end.
    OnboardingManager::Instance()->SetOnboardingCompleted(FeatureType::Mining);
    HandIndicatorManager::Instance()->ReleaseRect();
    co_await Seconds(0.2f);
    if (screen_) co_await GuideTo(screen_->page.close, [this] { return !isPanelOpen_; });
    co_await Seconds(0.3f);
    co_await GuideTo(bar.GetTab(NavigationBar::MainPage)->button);
    co_await Seconds(0.3f);
    HandIndicatorManager::Instance()->UnlockRaycastTarget();
    TheEvents<AppEvents>().OnOnboardingCompleted.Invoke();
}

// The entry

MineLabel& BuildMineLabel(Node& list) {
    Image& card = kit::Named("MineLabel", kit::Card(list, Color::Hex(0x5a4a6e), At::Strip(250)));
    auto& label = card.node().Add<MineLabel>();
    kit::IconTile(card, "pickaxe", Theme::Orange, At::Left(164, 164, 38, 4));
    kit::Label(card, "The Mine", 48, At::TopStrip(60, 18, 236, 30), Align::Left);
    // The figures and the lock are both built on each card; MineLabel::Start then shows one and
    // hides the other.
    Node& figures = kit::Area(card, "Figures");
    label.unlockedSection = figures;
    kit::Label(figures, "Dig for coal, rubies, gems and treasure.", 24, At::TopStrip(40, 82, 236, 30), Align::Left);
    Image& depth = kit::Pill(figures, At::BottomLeft(180, 58, 236, 30));
    label.depthText = kit::Label(depth, "", 36, At::Fill(12, 12, 0, 0));
    Image& pickaxes = kit::Pill(figures, At::BottomRight(200, 58, 30, 30));
    label.pickaxeCountText = kit::Label(pickaxes, "", 36, At::Fill(12, 12, 0, 0));
    Image& lock = kit::Box(card, Theme::Ink.WithAlpha(0.66f), At::Fill(), 28);
    label.lockedPanel = lock.node();
    kit::Icon(lock, "lock", At::Left(104, 104, 68, 0));
    label.lockedUntilText = kit::Label(lock, "", 34, At::Fill(248, 24, 90, 40), Align::Left);
    label.exclamationMark = kit::Badge(card, At::TopRight(42, 42, -2, -6));
    label.button = kit::Tappable(card);
    label.button->onClickBound.Add(label, &MineLabel::HandleOnButtonClicked);
    return label;
}

void MineLabel::Start() {
    if (const FeaureUnlockData* unlock = Config().FindFeatureUnlock(FeatureType::Mining)) {
        unlockEraIndex = unlock->unlockedEraIndex;
        // The chapter that unlocks the mine counts as reached itself: with an unlock index of 2,
        // chapter index 2 is enough. Refresh and the click handler rely on the flag set here.
        isFeatureUnlocked = ChapterManager::Instance()->CurrentChapterIndex() >= unlockEraIndex;
    }
    lockedPanel->SetActive(!isFeatureUnlocked);
    unlockedSection->SetActive(isFeatureUnlocked);
    // A negative index stands for no known unlock era, so the text stays empty.
    if (!isFeatureUnlocked && unlockEraIndex >= 0) lockedUntilText->SetText(LockedText(unlockEraIndex));
    Refresh();
    // The event reports only changes, so the direct Refresh above fills in the first figures.
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Add(this, &MineLabel::Refresh);
}

void MineLabel::Refresh() {
    const auto manager = MineGridManager::Instance();
    const auto tools = MineToolDragController::Instance();
    // Either component can be absent when a currency changes, in which case the label keeps its
    // last figures.
    if (!manager || !tools) return;
    depthText->SetText(DepthText(manager->runtime.BaseStreamRow()));
    const int pickaxes = Balance(CurrencyType::Pickaxe);
    // With 3 pickaxes and a maximum of 5, the text is the pickaxe's sprite followed by 3/5.
    pickaxeCountText->SetText(fmt::format("{} {}/{}", SpriteTag(TextSprite::Pickaxe), pickaxes, tools->pickaxeMax));
    exclamationMark->ToggleExlamation(isFeatureUnlocked && pickaxes >= 1);
}

void MineLabel::HandleOnButtonClicked() {
    if (isFeatureUnlocked) return MineGridManager::Instance()->OpenPanel();
    Toast("Feature Locked");
}

// The scene

void BuildMine(Node& root) {
    Node& mine = root.AddChild("MineGridManager");
    // Init dereferences the tool controller and looks up the side buttons, so it must not run
    // before the components below have been added.
    mine.Add<MineGridManager>();
    OnboardingManager::Instance()->RegisterTutorial(FeatureType::Mining,
                                                    [] { MineGridManager::Instance()->OnboardMechanic(); });
    mine.Add<MineToolDragController>();
    auto& side = mine.Add<MiningPanelGuidanceButtons>();
    // The funds count their claims only once they have started.
    TheEvents<AppEvents>().OnGameInitialized.Add(side, &MiningPanelGuidanceButtons::HandleFundButtonExclamationFund);
    ShopHooks& shop = ShopAnswers();
    // Both shop hooks look the manager up at each call instead of capturing it, so without a mine
    // they answer 0 or do nothing rather than use a node that is gone.
    shop.mineFundLevel = [] {
        const auto grid = MineGridManager::Instance();
        return grid ? grid->runtime.BaseStreamRow() : 0;
    };
    shop.openMine = [] {
        if (const auto grid = MineGridManager::Instance()) grid->OpenPanel();
    };
    root.AddChild("MineOffersManager").Add<MineOffersManager>();
}

}  // namespace qs
