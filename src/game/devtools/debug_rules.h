#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The rules of the developers' tools, apart from any scene.
namespace qs::devtools {

/// The number that a tester typed, read with "." whatever the locale. A text that is not finite (1e999, nan, inf) is
/// no number.
std::optional<double> ParseDecimal(std::string_view text);
/// A whole number such as "-12", clamped to the range of an int.
std::optional<int> ParseWholeNumber(std::string_view text);
/// A number truncated towards zero and clamped to the range of an int.
std::optional<int> ParseTruncated(std::string_view text);

/// "True" or "False", as the console writes a flag.
constexpr std::string_view BoolText(bool value) { return value ? "True" : "False"; }

/// The level field shows the level counted from 1; the counter under "LevelNo" counts from 0.
std::string LevelFieldText(int levelNo);
/// What a typed level stores: one less, never below 0.
int StoredLevelNo(int typedLevel);

/// The slider's value rounded to a tenth, halves to the even tenth.
float RoundTimeScale(float value);
/// "2.2f"
std::string TimeScaleLabel(float value);
/// The slider's least value: a time scale of 0 would stop the game, and the canvas cannot be opened again in the scene.
inline constexpr float MinTimeScale = 0.1f;
inline constexpr float MaxTimeScale = 5;

/// The stand-in for the store's check of a test user. `builtForTesting` is fixed when the game is built;
/// `testBuildSetting` (`testBuild` of settings.json) may only narrow it.
constexpr bool IsTestUser(bool builtForTesting, bool testBuildSetting) { return builtForTesting && testBuildSetting; }

/// The category logger's settings, stored as "B,M|Name:S;Name:S;".
struct DebugSettings {
    bool buildDefaultEnabled = true;
    bool masterEnabled = true;
    /// In the order in which they became known.
    std::vector<std::pair<std::string, bool>> categories;

    bool* Find(std::string_view name);
    void Set(std::string_view name, bool enabled);
};
/// Never fails: unreadable flags count as off, and entries without exactly one ':' are skipped. Outside the editor the
/// master flag follows the build default.
void LoadDebugSettings(std::string_view text, bool inEditor, DebugSettings& settings);
std::string SaveDebugSettings(const DebugSettings& settings);

/// A line of the log as the console may show it: the given secrets and anything shaped like a signed token are
/// blotted out.
std::string RedactSecrets(std::string line, std::span<const std::string> secrets);

}  // namespace qs::devtools
