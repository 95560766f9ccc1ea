#include "game/social/game/leaderboard_panel_manager.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/social/client/player/player.h"
#include "game/social/game/leader_board_manager.h"
#include "game/social/game/player_profile_panel.h"
#include "game/social/game/social_manager.h"
#include "game/ui/navigation/race_navigation_bar.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {
namespace {

bool IsRaceMode() {
    const auto game = GameManager::Instance();
    return game && game->IsRaceGameMode();
}

/// The profile's picture of a row: its own, or for the player's row without one the current player's.
ProfilePicture RowPicture(const LeaderboardPlayerEntry& entry) {
    std::optional<std::string> text = entry.boardPlayer.profilePicture;
    const auto blank = [](const std::optional<std::string>& t) {
        return !t || t->find_first_not_of(" \t\r\n") == std::string::npos;
    };
    if (blank(text) && entry.isLocalPlayer) {
        if (const auto bridge = SocialManager::Instance(); bridge && bridge->CurrentPlayer) {
            text = bridge->CurrentPlayer->profilePicture;
        }
    }
    return ProfilePicture::Parse(text);
}

const LeaderboardRewardTier* TierOf(const LeaderboardPlayerEntry& entry) {
    const auto board = LeaderBoardManager::Instance();
    if (!board || !entry.hasResolvedRewardTier()) return nullptr;
    const auto& tiers = board->Config().rewardTiers;
    return entry.rewardTierIndex < std::ssize(tiers) ? &tiers[static_cast<std::size_t>(entry.rewardTierIndex)]
                                                     : nullptr;
}

}  // namespace

// A row

void LeaderboardContentItemController::Bind(const LeaderboardPlayerEntry& entry) {
    _entry = entry;
    profileButton->onClickBound.RemoveAll(this);
    profileButton->onClickBound.Add(this, &LeaderboardContentItemController::OnProfileButtonClicked);
    userNameText->SetText(entry.PlayerName());
    scoreText->SetText(ProgressionText(entry.eraIndex, entry.prestigeLevel, entry.anvilLevel));
    rankText->SetText(fmt::format("{}", entry.rank));
    rankText->node().SetActive(entry.rank > 0);
    ApplyRankBackground(entry.rank, entry.isLocalPlayer);
    ApplyPlayerAvatarAndFrame(entry);
    SetTier(entry);
    if (const LeaderboardRewardTier* tier = TierOf(entry)) {
        SetPrizes(tier->rewards);
    } else {
        ClearPrizes();
    }
}

void LeaderboardContentItemController::ApplyRankBackground(int rank, bool isLocalPlayer) {
    const int index = RankColorIndex(rank, isLocalPlayer, static_cast<int>(rankColors.size()));
    if (index >= 0) itemBackground->color = rankColors[static_cast<std::size_t>(index)];
}

void LeaderboardContentItemController::ApplyPlayerAvatarAndFrame(const LeaderboardPlayerEntry& entry) {
    const auto profile = PlayerProfilePanel::Instance();
    const ProfilePicture picture = RowPicture(entry);
    const Sprite avatar = profile ? profile->GetAvatarSpriteById(picture.avatarId) : Sprite{};
    const Sprite frame = profile ? profile->GetAvatarFrameSpriteById(picture.frameId) : Sprite{};
    profileImage->sprite = avatar;
    profileImage->node().SetActive(!avatar.name.empty());
    frameImage->sprite = frame;
    frameImage->node().SetActive(!frame.name.empty());
}

void LeaderboardContentItemController::SetTier(const LeaderboardPlayerEntry& entry) {
    const LeaderboardRewardTier* tier = entry.rank >= 1 && entry.rank <= 3 ? TierOf(entry) : nullptr;
    tierImage->color = tier ? tier->tierColor : Color(0, 0, 0, 0);
    tierImage->node().SetActive(tier != nullptr);
}

void LeaderboardContentItemController::SetPrizes(const std::vector<LeaderboardCurrencyReward>& rewards) {
    for (std::size_t i = 0; i < prizeInventoryItemBoxes.size(); ++i) {
        const Ref<InventoryItemBox>& box = prizeInventoryItemBoxes[i];
        if (!box) continue;
        const InventoryItem* item =
            i < rewards.size() ? CurrencyManager::GetInventoryItemByCurrencyType(rewards[i].currencyType) : nullptr;
        box->node().SetActive(item != nullptr);
        if (item) box->Setup(item, static_cast<float>(rewards[i].quantity));
    }
}

void LeaderboardContentItemController::ClearPrizes() {
    for (const Ref<InventoryItemBox>& box : prizeInventoryItemBoxes) {
        if (box) box->node().SetActive(false);
    }
}

void LeaderboardContentItemController::SetOutsideFrame(bool on) {
    if (outsideFrameObj) outsideFrameObj->SetActive(on);
    SetCanvasGroupAlpha(on ? 0.f : 1.f);
}

void LeaderboardContentItemController::SetCanvasGroupAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void LeaderboardContentItemController::OnProfileButtonClicked() {
    const auto profile = PlayerProfilePanel::Instance();
    if (_entry && profile) profile->OpenPanelForPlayer(*_entry);
}

// The guard

void LeaderboardScrollGuard::SetRaceNavigationLocked(bool isLocked) {
    const auto bar = RaceNavigationBar::Instance();
    if (bar && IsRaceMode()) bar->SetInteractionLocked(isLocked);
}

void LeaderboardScrollGuard::OnPointerDown(const PointerEvent&) { pressed_ = true; }

void LeaderboardScrollGuard::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void LeaderboardScrollGuard::LateUpdate() {
    if (!scrollView_) scrollView_ = node().Get<ScrollView>();
    const bool locked = pressed_ || (scrollView_ && scrollView_->IsDragging());
    if (locked == locked_) return;
    locked_ = locked;
    SetRaceNavigationLocked(locked);
}

void LeaderboardScrollGuard::OnDisable() {
    pressed_ = false;
    if (std::exchange(locked_, false)) SetRaceNavigationLocked(false);
}

// The list

float LeaderboardContentManager::ViewHeight() const { return scrollRect->node().Size().y; }

float LeaderboardContentManager::ScrollOffset() const { return content->AnchoredPosition().y; }

void LeaderboardContentManager::Init() {
    if (std::exchange(_isInitialized, true)) return;
    if (!scrollRect->node().Get<LeaderboardScrollGuard>()) scrollRect->node().Add<LeaderboardScrollGuard>();
    _cellHeight = itemHeight + spacing;
    scrollRect->onValueChanged.Add(this, [this](Vec2) { RefreshVisibleItems(); });
    const auto board = LeaderBoardManager::Instance();
    if (!board) return;
    board->OnLeaderboardUpdated.Add(this, &LeaderboardContentManager::SetData);
    const std::vector<LeaderboardPlayerEntry> rows = board->GetRankedPlayers();
    if (!rows.empty()) SetData(rows);
}

void LeaderboardContentManager::Shutdown() {
    if (!std::exchange(_isInitialized, false)) return;
    LeaderboardScrollGuard::SetRaceNavigationLocked(false);
    scrollRect->onValueChanged.RemoveAll(this);
    if (const auto board = LeaderBoardManager::Instance()) board->OnLeaderboardUpdated.RemoveAll(this);
    ReturnAllToPool();
}

void LeaderboardContentManager::SetData(const std::vector<LeaderboardPlayerEntry>& entries) {
    _dataEntries = entries;
    ReturnAllToPool();
    const float height = _dataEntries.empty() ? 0 : static_cast<float>(_dataEntries.size()) * _cellHeight - spacing;
    content->SetSizeDelta({content->SizeDelta().x, height});
    _visible = {};
    const auto local = std::ranges::find_if(_dataEntries, &LeaderboardPlayerEntry::isLocalPlayer);
    _localPlayerDataIndex =
        local == _dataEntries.end() ? -1 : static_cast<int>(std::distance(_dataEntries.begin(), local));
    if (localPlayerItem && _localPlayerDataIndex >= 0) {
        localPlayerItem->Bind(_dataEntries[static_cast<std::size_t>(_localPlayerDataIndex)]);
        localPlayerItem->SetOutsideFrame(true);
        localPlayerItem->SetCanvasGroupAlpha(1);
    }
    RefreshVisibleItems();
}

void LeaderboardContentManager::RefreshVisibleItems() {
    if (!_dataEntries.empty()) {
        const VisibleRows next = VisibleRowRange(ViewHeight(), ScrollOffset(), _cellHeight, bufferCount,
                                                 static_cast<int>(_dataEntries.size()));
        if (next != _visible) {
            if (_visible.first >= 0) {
                for (int i = _visible.first; i <= _visible.last; ++i) {
                    if (!next.Contains(i)) ReturnItemToPool(i);
                }
            }
            for (int i = next.first; i <= next.last; ++i) {
                if (!_visible.Contains(i)) ShowItem(i);
            }
            _visible = next;
        }
    }
    UpdateLocalPlayerItemVisibility();
}

void LeaderboardContentManager::ShowItem(int dataIndex) {
    LeaderboardContentItemController& item = GetFromPool();
    Node& row = item.node();
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    row.SetSizeDelta({0, itemHeight});
    row.SetAnchoredPosition({0, -static_cast<float>(dataIndex) * _cellHeight});
    row.name = fmt::format("LeaderboardItem_{}", dataIndex);
    row.SetActive(true);
    const LeaderboardPlayerEntry& entry = _dataEntries[static_cast<std::size_t>(dataIndex)];
    item.Bind(entry);
    item.SetOutsideFrame(entry.isLocalPlayer);
}

void LeaderboardContentManager::ReturnItemToPool(int dataIndex) {
    const std::string name = fmt::format("LeaderboardItem_{}", dataIndex);
    for (const Ref<LeaderboardContentItemController>& item : _pool) {
        if (item && item->node().IsActiveSelf() && item->node().name == name) return item->node().SetActive(false);
    }
}

void LeaderboardContentManager::ReturnAllToPool() {
    for (const Ref<LeaderboardContentItemController>& item : _pool) {
        if (item) item->node().SetActive(false);
    }
}

LeaderboardContentItemController& LeaderboardContentManager::GetFromPool() {
    for (const Ref<LeaderboardContentItemController>& item : _pool) {
        if (item && !item->node().IsActiveSelf()) return *item;
    }
    LeaderboardContentItemController& made = Instantiate(itemTemplate, *content);
    made.node().SetActive(false);
    _pool.push_back(made);
    return made;
}

void LeaderboardContentManager::UpdateLocalPlayerItemVisibility() {
    if (!localPlayerItem) return;
    Node& pinned = localPlayerItem->node();
    if (_localPlayerDataIndex < 0 || _dataEntries.empty()) return pinned.SetActive(false);
    const float height = pinned.Size().y > 0 ? pinned.Size().y : itemHeight;
    pinned.SetActive(true);
    pinned.SetAnchors({0, 1}, {1, 1});
    pinned.SetPivot({0.5f, 1});
    pinned.SetSizeDelta({0, PinnedHeight});
    pinned.SetAnchoredPosition(
        {0, -PinnedRowOffset(_localPlayerDataIndex, _cellHeight, ScrollOffset(), ViewHeight(), height)});
}

// The panel

void LeaderboardPanelManager::Init() {
    if (std::exchange(_isInitialized, true)) return;
    _loader.Init(*this, PanelKey, BuildLeaderboardPage, {this, &LeaderboardPanelManager::OnPanelLoaded},
                 {this, &LeaderboardPanelManager::ClosePanel});
}

void LeaderboardPanelManager::OpenPanel() {
    if (std::exchange(isPanelOpen, true)) return;
    Init();
    if (!_panel) return _loader.Load();
    ShowPanel();
}

void LeaderboardPanelManager::OnPanelLoaded(Ref<Node> page) {
    _panel = page->Require<LeaderboardPanelObject>();
    _panel->view.close->onClickBound.RemoveAll(this);
    _panel->view.close->onClickBound.Add(this, &LeaderboardPanelManager::HandleOnCloseClicked);
    // A load that ends after the board was closed leaves it hidden.
    if (isPanelOpen) ShowPanel();
}

void LeaderboardPanelManager::ShowPanel() {
    _isShown = true;
    _panel->view.Show();
    if (const auto chapters = ChapterManager::Instance()) chapters->SetRaceMode(true);
    SetLeaderboardCurrencyLabels();
    if (_panel->contentManager) _panel->contentManager->Init();
    if (const auto board = LeaderBoardManager::Instance()) board->EnsureInitialization();
}

void LeaderboardPanelManager::SetLeaderboardCurrencyLabels() {
    const auto board = LeaderBoardManager::Instance();
    modal_.Enter(board ? board->Config().RewardCurrencies() : std::vector<CurrencyType>{});
}

void LeaderboardPanelManager::ClosePanel() {
    if (!std::exchange(isPanelOpen, false)) return;
    _loader.Cancel();
    if (!std::exchange(_isShown, false)) return;
    LeaderboardScrollGuard::SetRaceNavigationLocked(false);
    if (const auto chapters = ChapterManager::Instance()) {
        chapters->SetRaceMode(false);
        chapters->ResetRaceChapterFinished();
    }
    if (_panel->contentManager) _panel->contentManager->Shutdown();
    _panel->view.Hide();
    modal_.Leave();
}

void LeaderboardPanelManager::HandleOnCloseClicked() {
    ClosePanel();
    if (const auto bar = RaceNavigationBar::Instance(); bar && IsRaceMode()) bar->OpenPage(RaceNavigationBar::MainPage);
}

}  // namespace qs
