/*
 * Holds the arithmetic and wording behind the race-end popup: where reward boxes sit, which place
 * the local player took, and how that place reads. CalculateLocalRank sorts a copy of the board
 * and finds the player in it by IsSamePlayer, and RaceRankText turns a rank into a sentence
 * through ToOrdinal. Nothing here carries state from one call to the next.
 */
#include "game/race/end/race_end_rules.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "game/core/util/texts.h"

namespace qs {
namespace {

/// Ordinal order of the texts as though both were upper case.
int CompareIgnoringCase(const std::string& a, const std::string& b) {
    const std::size_t length = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < length; ++i) {
        // toupper is undefined for most negative values, which a plain char may hold, hence the
        // cast.
        const int left = std::toupper(static_cast<unsigned char>(a[i]));
        const int right = std::toupper(static_cast<unsigned char>(b[i]));
        if (left != right) return left < right ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

const std::string& TextOf(const social::NullableText& text) {
    // Static, so that the returned reference outlives the call.
    static const std::string empty;
    return text ? *text : empty;
}

}  // namespace

std::vector<Vec2> RaceEndRewardRows::Positions(int count) const {
    std::vector<Vec2> positions;
    if (count <= 0) return positions;
    // Five boxes with four to a row split into 3 and 2; over a length of 120 they stand at -60, 0,
    // 60 and at -60, 60. There is no third row, so nine split into 5 and 4.
    const int first = count <= maxItemsPerRow ? count : (count + 1) / 2;
    for (int k = 0; k < count; ++k) {
        const bool isFirstRow = k < first;
        const int index = isFirstRow ? k : k - first;
        const int inRow = isFirstRow ? first : count - first;
        const float x =
            inRow < 2 ? 0 : rowLength / static_cast<float>(inRow - 1) * static_cast<float>(index) - rowLength / 2;
        positions.push_back({x, isFirstRow ? 0 : -rowYOffset});
    }
    return positions;
}

std::string ToOrdinal(int rank) {
    if (rank <= 0) return "-";
    const char* suffix = "th";
    // 11 to 13 keep "th" in each hundred: 112 gives 12 here and stays "th", while 121 gives "st".
    if (const int hundreds = rank % 100; hundreds < 11 || hundreds > 13) {
        switch (rank % 10) {
            case 1: suffix = "st"; break;
            case 2: suffix = "nd"; break;
            case 3: suffix = "rd"; break;
            default: break;
        }
    }
    return Extentions::ToShortString(rank, 1) + suffix;
}

bool IsSamePlayer(const social::BoardPlayer& a, const social::BoardPlayer& b) {
    const std::string& aId = TextOf(a.socialId);
    const std::string& bId = TextOf(b.socialId);
    if (!aId.empty() && !bId.empty()) return aId == bId;
    return TextOf(a.playerName) == TextOf(b.playerName) && a.score == b.score;
}

int CalculateLocalRank(const social::BoardRows& rows, const std::optional<social::BoardPlayer>& local) {
    if (!local) return -1;
    social::BoardRows ranked = rows;
    // A row matched by id keeps the board's own score, even if the local one differs.
    if (std::ranges::none_of(ranked, [&](const social::BoardPlayer& row) { return IsSamePlayer(row, *local); })) {
        ranked.push_back(*local);
    }
    std::ranges::stable_sort(ranked, [](const social::BoardPlayer& a, const social::BoardPlayer& b) {
        if (a.score != b.score) return a.score > b.score;
        if (const int byName = CompareIgnoringCase(TextOf(a.playerName), TextOf(b.playerName))) return byName < 0;
        return TextOf(a.socialId) < TextOf(b.socialId);
    });
    const auto own =
        std::ranges::find_if(ranked, [&](const social::BoardPlayer& row) { return IsSamePlayer(row, *local); });
    return own == ranked.end() ? -1 : static_cast<int>(own - ranked.begin()) + 1;
}

std::string RaceRankText(int rank) { return fmt::format("You finished in {} place!", ToOrdinal(rank)); }

}  // namespace qs
