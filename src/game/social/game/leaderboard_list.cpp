/*
 * Shows the ranked board with a small pool of row objects that are reused as the list scrolls.
 * Board updates replace the data and lay the list out afresh; scrolling compares the old and new
 * row ranges and swaps the rows that differ. A pooled row is in use while its node is active, and
 * its node's name tells which data index it shows. The player's pinned row is separate from the
 * pool and is placed again after each refresh. A guard on the scroll view locks the race's tab bar
 * during a press or drag.
 */
#include "game/social/game/leaderboard_list.h"

#include "engine/ui/scroll_view.h"
#include "game/core/game_mode.h"
#include "game/social/game/leader_board_manager.h"
#include "game/ui/navigation/race_navigation_bar.h"

namespace qs {
// The guard

void LeaderboardScrollGuard::SetRaceNavigationLocked(bool isLocked) {
    const auto bar = RaceNavigationBar::Instance();
    if (bar && InRaceMode()) bar->SetInteractionLocked(isLocked);
}

void LeaderboardScrollGuard::OnPointerDown(const PointerEvent&) { pressed_ = true; }

void LeaderboardScrollGuard::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void LeaderboardScrollGuard::LateUpdate() {
    if (!scrollView_) scrollView_ = node().Get<ScrollView>();
    // Either condition alone holds the lock, so lifting the finger does not release it while the
    // view still reports a drag.
    const bool locked = pressed_ || (scrollView_ && scrollView_->IsDragging());
    // The bar is told about changes, not about every frame.
    if (locked == locked_) return;
    locked_ = locked;
    SetRaceNavigationLocked(locked);
}

// A disabled component gets no more `LateUpdate`, so a lock still held has to be released here.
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
    // Fixed here for the row positions and the content height: 100 + 4 = 104. A later change of
    // `itemHeight` or `spacing` does not reach it until the next `Init`.
    _cellHeight = itemHeight + spacing;
    scrollRect->onValueChanged.Add(this, [this](Vec2) { RefreshVisibleItems(); });
    const auto board = LeaderBoardManager::Instance();
    if (!board) return;
    board->OnLeaderboardUpdated.Add(this, &LeaderboardContentManager::SetData);
    // The board may have been ranked before this list subscribed, so its present rows are taken at
    // once instead of at the next update.
    const std::vector<LeaderboardPlayerEntry> rows = board->GetRankedPlayers();
    if (!rows.empty()) SetData(rows);
}

void LeaderboardContentManager::Shutdown() {
    if (!std::exchange(_isInitialized, false)) return;
    LeaderboardScrollGuard::SetRaceNavigationLocked(false);
    // The listeners go before the rows are freed, so that no later scroll or board update brings
    // rows back.
    scrollRect->onValueChanged.RemoveAll(this);
    if (const auto board = LeaderBoardManager::Instance()) board->OnLeaderboardUpdated.RemoveAll(this);
    ReturnAllToPool();
}

void LeaderboardContentManager::SetData(const std::vector<LeaderboardPlayerEntry>& entries) {
    _dataEntries = entries;
    ReturnAllToPool();
    // The last row has no gap after it: 10 rows take 10 * 104 - 4 = 1036.
    const float height = _dataEntries.empty() ? 0 : static_cast<float>(_dataEntries.size()) * _cellHeight - spacing;
    content->SetSizeDelta({content->SizeDelta().x, height});
    // Forgets the old range, as all rows were just hidden. If it were kept, an unchanged range
    // would count as already shown and the list would stay empty.
    _visible = {};
    const auto local = std::ranges::find_if(_dataEntries, &LeaderboardPlayerEntry::isLocalPlayer);
    // The index is -1 when the player is not among the given entries, and the pinned row is then
    // hidden.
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
                // Rows that left the range are freed before new ones are shown, so they can be
                // reused at once. Going from 0-9 to 2-12 frees 0 and 1, shows 10 to 12 and leaves
                // 2 to 9 untouched.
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
    // Runs even when the range is unchanged, since a scroll of a few pixels already moves the
    // pinned row, and even without data, to hide it.
    UpdateLocalPlayerItemVisibility();
}

void LeaderboardContentManager::ShowItem(int dataIndex) {
    LeaderboardContentItemController& item = GetFromPool();
    Node& row = item.node();
    // Anchored to the content's top edge and stretched to its width, so a width delta of 0 means
    // full width. Row 3 then sits at -3 * 104 = -312.
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    row.SetSizeDelta({0, itemHeight});
    row.SetAnchoredPosition({0, -static_cast<float>(dataIndex) * _cellHeight});
    // `ReturnItemToPool` finds the row by this name, so both formats have to stay the same.
    row.name = fmt::format("LeaderboardItem_{}", dataIndex);
    row.SetActive(true);
    const LeaderboardPlayerEntry& entry = _dataEntries[static_cast<std::size_t>(dataIndex)];
    item.Bind(entry);
    item.SetOutsideFrame(entry.isLocalPlayer);
}

void LeaderboardContentManager::ReturnItemToPool(int dataIndex) {
    const std::string name = fmt::format("LeaderboardItem_{}", dataIndex);
    for (const Ref<LeaderboardContentItemController>& item : _pool) {
        // Freed rows keep their old names, so the active check is needed to avoid stopping at a
        // free row that once showed this index.
        if (item && item->node().IsActiveSelf() && item->node().name == name) return item->node().SetActive(false);
    }
}

void LeaderboardContentManager::ReturnAllToPool() {
    for (const Ref<LeaderboardContentItemController>& item : _pool) {
        if (item) item->node().SetActive(false);
    }
}

// The row comes back inactive and is not marked as taken: the caller has to activate it before the
// next call, or the same row is handed out again.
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
    // A row with no height yet counts as `itemHeight`.
    const float height = pinned.Size().y > 0 ? pinned.Size().y : itemHeight;
    pinned.SetActive(true);
    pinned.SetAnchors({0, 1}, {1, 1});
    pinned.SetPivot({0.5f, 1});
    pinned.SetSizeDelta({0, PinnedHeight});
    // The offset is measured down from the view's top edge, hence the minus sign.
    pinned.SetAnchoredPosition(
        {0, -PinnedRowOffset(_localPlayerDataIndex, _cellHeight, ScrollOffset(), ViewHeight(), height)});
}

}  // namespace qs
