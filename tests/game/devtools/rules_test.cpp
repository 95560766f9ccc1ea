#include <gtest/gtest.h>

#include <limits>

#include "game/devtools/debug_rules.h"
#include "game/devtools/race_save_rules.h"

namespace qs::devtools {
namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

TEST(DebugNumbers, TypedNumbersAreFiniteAndClampedToAnInt) {
    EXPECT_EQ(ParseWholeNumber("12"), 12);
    EXPECT_EQ(ParseWholeNumber(" -3 "), -3);
    EXPECT_EQ(ParseWholeNumber("99999999999999999999"), IntMax);
    EXPECT_EQ(ParseWholeNumber("-99999999999"), IntMin);
    for (const char* text : {"", "abc", "1.5", "1e20", "nan", "12x"}) EXPECT_FALSE(ParseWholeNumber(text)) << text;

    EXPECT_EQ(ParseTruncated("1500.7"), 1500);
    EXPECT_EQ(ParseTruncated("-2.9"), -2);
    EXPECT_EQ(ParseTruncated("1e20"), IntMax);
    for (const char* text : {"nan", "NaN", "inf", "-infinity", "1e999", "abc", "1,5"}) {
        EXPECT_FALSE(ParseDecimal(text)) << text;
    }
}

TEST(DebugNumbers, TheTypedLevelStoresOneLessAndNeverBelowZero) {
    for (const auto [typed, stored] : {std::pair{1, 0}, {13, 12}, {0, 0}, {-5, 0}, {IntMin, 0}, {IntMax, IntMax - 1}}) {
        EXPECT_EQ(StoredLevelNo(typed), stored) << typed;
    }
    EXPECT_EQ(LevelFieldText(12), "13");
    EXPECT_EQ(LevelFieldText(IntMax), std::to_string(IntMax));
}

TEST(DebugNumbers, TheTimeScaleRoundsHalvesToTheEvenTenth) {
    EXPECT_FLOAT_EQ(RoundTimeScale(2.25f), 2.2f);
    EXPECT_FLOAT_EQ(RoundTimeScale(2.75f), 2.8f);
    EXPECT_EQ(TimeScaleLabel(RoundTimeScale(2.25f)), "2.2f");
    EXPECT_EQ(TimeScaleLabel(1), "1.0f");
    EXPECT_GT(MinTimeScale, 0);
}

TEST(TestUser, OnlyATestBuildCountsAndTheSettingOnlyNarrowsIt) {
    EXPECT_FALSE(IsTestUser(false, true));
    EXPECT_FALSE(IsTestUser(false, false));
    EXPECT_FALSE(IsTestUser(true, false));
    EXPECT_TRUE(IsTestUser(true, true));
}

TEST(DebugSettingsText, LoadsFlagsAndCategoriesAsDeviceAndEditorBuildsDo) {
    DebugSettings device;
    LoadDebugSettings("1,0|Net:1;UI:0;", false, device);
    EXPECT_TRUE(device.buildDefaultEnabled);
    EXPECT_TRUE(device.masterEnabled);
    EXPECT_EQ(device.categories, (std::vector<std::pair<std::string, bool>>{{"Net", true}, {"UI", false}}));
    EXPECT_EQ(SaveDebugSettings(device), "1,1|Net:1;UI:0;");

    DebugSettings editor;
    LoadDebugSettings("1,0|Net:1;UI:0;", true, editor);
    EXPECT_FALSE(editor.masterEnabled);

    DebugSettings off;
    LoadDebugSettings("0", false, off);
    EXPECT_FALSE(off.buildDefaultEnabled || off.masterEnabled);
    DebugSettings offInEditor;
    LoadDebugSettings("0", true, offInEditor);
    EXPECT_TRUE(offInEditor.masterEnabled);

    DebugSettings none;
    LoadDebugSettings("", false, none);
    EXPECT_TRUE(none.masterEnabled);
}

TEST(DebugSettingsText, BadEntriesAreSkippedAndAnEmptyListKeepsTheKnownOnes) {
    DebugSettings settings;
    settings.Set("Old", true);
    LoadDebugSettings("1,1|", false, settings);
    EXPECT_TRUE(settings.Find("Old"));
    LoadDebugSettings("1,1|bad;x:1:2;ok:1;", false, settings);
    EXPECT_EQ(settings.categories, (std::vector<std::pair<std::string, bool>>{{"ok", true}}));
}

TEST(ConsoleLog, SecretsAndSignedTokensAreBlottedOut) {
    const std::vector<std::string> secrets = {"hunter2-secret"};
    EXPECT_EQ(RedactSecrets("key hunter2-secret used", secrets), "key [hidden] used");
    EXPECT_EQ(RedactSecrets("token=eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.c2lnbmF0dXJl&x=1", {}), "token=[hidden]&x=1");
    EXPECT_EQ(RedactSecrets("X-Signature: abcdefghijABCDEFGHIJ0123456789_-abcdefghijk", {}), "X-Signature: [hidden]");
    EXPECT_EQ(RedactSecrets("[Race] start", secrets), "[Race] start");
}

RaceSaveEntryView IntEntry(std::string key, int value) { return {.key = std::move(key), .intValue = value}; }

TEST(RaceSaveView, TheRaceEraGoesIntoTheActiveScope) {
    const RaceSaveView view{
        .activeStableId = "7", .activeCycleIndex = 2, .globalEntries = {IntEntry(std::string(RaceChapterIndexKey), 4)}};
    const RaceScopeStoragePayload payload = BuildPayload(view);
    ASSERT_EQ(payload.scopedStates.size(), 1u);
    EXPECT_EQ(payload.scopedStates[0].scopeToken, "7.2");
    EXPECT_EQ(payload.scopedStates[0].ints[0].value, 4);
    EXPECT_TRUE(payload.globalInts.empty());
}

TEST(RaceSaveView, EachKeyEndsUpOnceWithTheLastEntryAndEmptyScopesAreDropped) {
    RaceSaveView view{.scopedStates = {{" ", {IntEntry("a", 1)}}, {"3.1", {}}},
                      .globalEntries = {IntEntry(" x ", 5),
                                        {.key = "x", .valueType = RaceSaveValueType::String, .stringValue = "x"},
                                        IntEntry(" ", 9)}};
    const RaceScopeStoragePayload payload = BuildPayload(view);
    EXPECT_TRUE(payload.scopedStates.empty());
    EXPECT_TRUE(payload.globalInts.empty());
    ASSERT_EQ(payload.globalStrings.size(), 1u);
    EXPECT_EQ(payload.globalStrings[0].key, "x");
    EXPECT_EQ(payload.globalStrings[0].value, "x");
    EXPECT_EQ(FormatPayloadJson(BuildPayload(RaceSaveView{}), true), "");
}

TEST(RaceSaveView, AParseReportsFailureWhereTheStorageWouldReadAnEmptyBundle) {
    RaceScopeStoragePayload payload;
    EXPECT_TRUE(ParsePayload("   ", payload));
    EXPECT_FALSE(ParsePayload("{not json", payload));
    EXPECT_FALSE(ParsePayload("[1, 2]", payload));
    EXPECT_FALSE(ParsePayload(R"({"activeCycleIndex": "two"})", payload));
    ASSERT_TRUE(ParsePayload(R"({"activeStableId": "7", "activeCycleIndex": 1})", payload));
    EXPECT_EQ(payload.activeCycleIndex, 1);
    EXPECT_TRUE(payload.scopedStates.empty());
}

TEST(RaceSaveView, FillingAndMirroringSortsAndCopiesTheEra) {
    RaceScopeStoragePayload payload{.activeStableId = "7",
                                    .activeCycleIndex = 2,
                                    .scopedStates = {{"7.2", {{"b", 1}, {"a", 2}}, {{"f", 0.5f}}, {{"s", "text"}}}},
                                    .globalInts = {{std::string(RaceChapterIndexKey), 4}}};
    RaceSaveView view;
    FillView(view, payload);
    MirrorRaceEra(view);
    ASSERT_EQ(view.scopedStates.size(), 1u);
    std::vector<std::string> values;
    for (const auto& entry : view.scopedStates[0].entries) values.push_back(entry.key + "=" + entry.ValueText());
    EXPECT_EQ(values, (std::vector<std::string>{"RaceCurrentChapterIndex=4", "a=2", "b=1", "f=0.5", "s=text"}));
    EXPECT_EQ(view.globalEntries.size(), 1u);

    RaceSaveEntryView entry = IntEntry("k", 1);
    EXPECT_FALSE(entry.SetValueText("x"));
    EXPECT_TRUE(entry.SetValueText("8"));
    EXPECT_EQ(entry.ValueText(), "8");
}

}  // namespace
}  // namespace qs::devtools
