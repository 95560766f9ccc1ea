/*
 * Builds trials that each spoil one thing in a save, be it a value, a member inside a JSON record,
 * a record's raw text or a whole file, and then launch the game and play on. The public functions
 * read the save while the list is built, take the faults from the damage functions, and wrap each
 * in a trial whose body does the damage later, before the launch. Most trials ask only that the
 * game can still be played. Those for unreadable records also require that the save is reported as
 * restored, that no sound value is lost and that the backup agrees with the save.
 */
#include "soak/damaged_saves.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/files.h"
#include "engine/base/json_record.h"
#include "game/core/cards/card_state.h"
#include "game/core/game_config.h"
#include "game/persistence/saved_keys.h"
#include "game/shop/cards/card_rules.h"
#include "playtest/bot/bot.h"
#include "playtest/monkey.h"
#include "services/publisher/settings.h"
#include "soak/damage.h"

namespace qs::soak {
namespace {

namespace fs = std::filesystem;

constexpr double BrowsingSeconds = 20;
constexpr const char* CloudFile = "cloud.json";

void PlayOn(Driver& driver) {
    bot::PlayALevel(driver);
    Browse(driver, BrowsingSeconds);
    bot::GoHome(driver);
}

// Makes no check of its own: a trial fails here only if launching or playing does.
void ExpectPlayable(Driver& driver) {
    driver.Launch();
    PlayOn(driver);
}

// Does not launch the game, so these are the values as stored, before a launch can change them.
PrefValues ValuesOf(const fs::path& save) {
    Driver driver;
    CopySave(save, driver);
    return driver.SavedValues();
}

/// What the folder's save holds once the game has started on it.
PrefValues LaunchedValuesOf(const fs::path& save) {
    Driver driver;
    CopySave(save, driver);
    driver.Launch();
    // Read before quitting, because WithUnreadableValue also compares right after a launch; what a
    // quit may write must not enter the comparison.
    PrefValues values = driver.SavedValues();
    driver.Quit();
    return values;
}

/// The values of one file of a save, read as if it were the save.
PrefValues ValuesOfFile(const fs::path& file) {
    Driver driver;
    // Without options, copy_file throws if the target exists, so this needs a driver whose folder
    // has no save.db yet.
    fs::copy_file(file, driver.Options().saveDir / "save.db");
    return driver.SavedValues();
}

bool IsRecord(const PrefValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    const auto json = text ? Json::TryParse(*text) : std::nullopt;
    return json && (json->IsObject() || json->IsArray());
}

// Works one way: keys that are only in `now` pass. The type counts too, so an int 1 and a float 1
// differ.
void ExpectNoneLost(const PrefValues& sound, const PrefValues& now) {
    for (const auto& [key, value] : sound) {
        const auto found = now.find(key);
        if (found == now.end() || found->second != value) {
            throw PlaytestFailure(fmt::format("\"{}\" is not as a launch of the sound save leaves it", key));
        }
    }
}

/// `damage` strikes the value in the save alone.
Trial WithUnreadableValue(const fs::path& save, const PrefValues& sound, const std::string& key, const std::string& how,
                          const std::function<void(Driver&)>& damage) {
    // The body runs after the caller's loop has moved on, so it captures copies of the key, the
    // sound values and the damage.
    return {key + how, save, [=](Driver& driver) {
                const fs::path backup = driver.Options().saveDir / "save.backup.db";
                damage(driver);
                driver.Launch();
                driver.Expect("Save Restored");
                // Has to come before PlayOn, since playing changes values for good reasons.
                ExpectNoneLost(sound, driver.SavedValues());
                PlayOn(driver);
                // A quit renews the backup, so the comparison below has to follow it.
                driver.Quit();
                // The game may have dropped the record meanwhile; the backup must hold what the save holds.
                const auto valueIn = [&](const PrefValues& values) {
                    // A key missing from both files gives nullopt twice and passes; one missing
                    // from a single file fails.
                    const auto found = values.find(key);
                    return found == values.end() ? std::nullopt : std::optional(found->second);
                };
                if (valueIn(ValuesOfFile(backup)) != valueIn(driver.SavedValues())) {
                    throw PlaytestFailure("the backup does not hold it as the save does");
                }
            }};
}

Trial WithValue(const fs::path& save, const std::string& key, const std::string& how, const PrefValue& value) {
    return {key + how, save, [=](Driver& driver) {
                driver.Set(key, value);
                ExpectPlayable(driver);
            }};
}

Trial WithFile(const fs::path& save, const std::string& name, const std::string& how, const std::string& contents) {
    return {name + how, save, [=](Driver& driver) {
                const fs::path& folder = driver.Options().saveDir;
                if (name == CloudFile) {
                    // The copy is read only where the save is lost.
                    for (const char* file : {"save.db", "save.backup.db"}) fs::remove(folder / file);
                }
                WriteFileAtomically(folder / name, contents);
                ExpectPlayable(driver);
            }};
}

/// A sound value for each kind of thing that can be set remotely.
Json SoundRemoteConfig() {
    Driver driver;
    driver.Launch();
    const GameConfig& config = Config();
    Json remote = Json::Object({{"ad_settings", ToJson(config.adSettings)},
                                {"energy_settings", ToJson(config.energySettings)},
                                {"chapter_configurations", ToJson(config.chapterSettings)},
                                {"skarvens_card_basic_settings_v2", ToJson(config.basicSkarvensCardData)},
                                {"diamond_card_basic_settings", ToJson(config.basicDiamondCardData)},
                                {"prestige_card_basic_settings", ToJson(config.basicPrestigeCardData)},
                                {"energy_card_basic_settings", ToJson(config.basicEnergyCardData)},
                                {"servertime_seconds_offset", 0},
                                {"race_tournament_id", config.raceLeaderboardTournamentId}});
    for (const char* key : {"debugger_enabled", "early_feature_unlocks_enabled", "tormalis_chat_enabled"}) {
        remote.Set(key, false);
    }
    // As numbers, these nine settings each get three faults from DamagedMembers, the wrong type,
    // -1 and the largest int, while the booleans above get only the wrong type.
    constexpr int SoundSeconds = 10;
    for (const char* key :
         {"inbox_base_timeout", "social_lb_caching_interval_seconds", "social_player_timeout", "team_base_timeout",
          "tournament_update_interval", "tournament_ending_soon_update_interval", "tournament_base_timeout",
          "tournament_add_score_timeout", "tournament_add_scores_timeout"}) {
        remote.Set(key, SoundSeconds);
    }
    return remote;
}

// The settings and the remote config are made here, whatever the save holds; the other files come
// from the save, and one that cannot be read is left out.
std::map<std::string, std::string> FilesOf(const fs::path& save) {
    std::map<std::string, std::string> files{{"settings.json", ToJson(Settings{}, JsonStyle::Asset).Dump()},
                                             {"remote_config.json", SoundRemoteConfig().Dump()}};
    for (const char* name : {CloudFile, "local_backend.json", "save.db", "save.backup.db", "user_id"}) {
        if (auto contents = ReadFile(save / name)) files[name] = std::move(*contents);
    }
    return files;
}

}  // namespace

Trials DamagedKeyTrials(const fs::path& save) {
    PrefValues values = ValuesOf(save);
    // A key that this save has not stored yet may be found in another, or in the cloud copy.
    for (const CloudProperty& property : CloudProperties()) {
        if (property.home != CloudHome::PlainKey) continue;
        // try_emplace leaves a value that the save already holds as it is; the default only fills
        // a gap.
        std::visit([&](const auto& value) { values.try_emplace(property.key, value); }, property.defaultValue);
    }
    // So is the record of every privilege card, of which a save holds only those that were ever taken.
    for (const PreviligeCardType type : EnumValues<PreviligeCardType>()) {
        if (type == PreviligeCardType::None) continue;
        for (const PreviligeCardRarity rarity : EnumValues<PreviligeCardRarity>()) {
            values.try_emplace(CardSaveKey(type, rarity), ToJsonText(CardOfferState{}));
        }
    }
    Trials trials;
    for (const auto& [key, sound] : values) {
        // Replacements gives five faults for any value, so each key adds five trials.
        for (const auto& [how, value] : Replacements(sound)) trials.push_back(WithValue(save, key, how, value));
    }
    return trials;
}

Trials DamagedRecordTrials(const fs::path& save) {
    Trials trials;
    for (const auto& [key, sound] : ValuesOf(save)) {
        const auto* text = std::get_if<std::string>(&sound);
        const auto record = text ? Json::TryParse(*text) : std::nullopt;
        if (!record) continue;
        // A text that is JSON but neither object nor array, such as "12", has no members and adds
        // no trial.
        for (const auto& [how, value] : DamagedMembers(*record)) {
            trials.push_back(WithValue(save, key, how, value.Dump()));
        }
    }
    return trials;
}

Trials UnreadableRecordTrials(const fs::path& save) {
    const PrefValues sound = LaunchedValuesOf(save);
    Trials trials;
    const auto add = [&](const std::string& key, const std::string& how, const std::function<void(Driver&)>& damage) {
        trials.push_back(WithUnreadableValue(save, sound, key, how, damage));
    };
    // Goes through the stored values, not the launched ones in `sound`, because the damage is done
    // before the launch, while the save still holds these.
    for (const auto& [key, value] : ValuesOf(save)) {
        if (const int* number = std::get_if<int>(&value)) {
            const std::string digits = std::to_string(*number);
            // The result is still a number, 120 becoming 121, so its form gives nothing away. This
            // is the only fault tried on an int.
            add(key, ": number changed", [=](Driver& driver) { driver.Spoil(key, digits, ChangedDigit(digits)); });
        }
        // Ints leave the loop here, as do floats and plain texts, which get no trial at all.
        if (!IsRecord(value)) continue;
        const std::string& record = std::get<std::string>(value);
        for (const auto& [how, text] : UnreadableTexts(record)) {
            add(key, how, [=, key = key](Driver& driver) {
                driver.Set(key, text);
                // The edit renewed the backup, as a quit does; the damage is to strike the save alone.
                fs::copy_file(save / "save.backup.db", driver.Options().saveDir / "save.backup.db",
                              fs::copy_options::overwrite_existing);
            });
        }
        // Changes that leave a record of the same shape, which only the checksum tells.
        for (const auto& [how, text] : ReadableChanges(record)) {
            add(key, how, [=, key = key](Driver& driver) { driver.Spoil(key, record, text); });
        }
    }
    return trials;
}

Trials DamagedFileTrials(const fs::path& save) {
    Trials trials;
    for (const auto& [name, sound] : FilesOf(save)) {
        for (const auto& [how, contents] : DamagedContents(sound)) {
            trials.push_back(WithFile(save, name, how, contents));
        }
        // A database is not JSON, so a default Json stands in for whatever does not parse, and the
        // loop needs no special case.
        for (const auto& [how, value] : DamagedMembers(Json::TryParse(sound).value_or(Json()))) {
            trials.push_back(WithFile(save, name, how, value.Dump()));
        }
    }
    return trials;
}

}  // namespace qs::soak
