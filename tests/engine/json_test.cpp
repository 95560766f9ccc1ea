/*
 * Checks that described structs, enums and containers survive the way to JSON and back, in the
 * default style and in the stricter asset style. The default style tolerates unknown and null
 * members, while the asset style reports them with their path. The last tests load files through
 * the asset cache, which needs a Context to live in.
 */
#include <gmock/gmock.h>

#include <map>
#include <memory>

#include "engine/base/assets.h"
#include "engine/base/context.h"
#include "engine/base/json_record.h"
#include "engine/base/ordered_map.h"

namespace qs {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Metal { Tin, Gold };
BOOST_DESCRIBE_ENUM(Metal, Tin, Gold)

struct Named {
    std::string name = "nobody";
};
BOOST_DESCRIBE_STRUCT(Named, (), (name))

struct Chest : Named {
    // Maps the C++ member name to the key in the text; members without an entry keep their own
    // name.
    static constexpr JsonName JsonNames[] = {{"openedAt", "opened_at"}};

    float weight = 0.1f;
    std::int64_t openedAt = 0;
    std::optional<int> lock;
    OrderedMap<Metal, int> coins;
    std::vector<Chest> inside;
};
BOOST_DESCRIBE_STRUCT(Chest, (Named), (weight, openedAt, lock, coins, inside))

struct Look {
    Vec2 size;
    Vec3 at;
    std::array<Color, 2> colors;
    std::vector<bool> flags;
    std::map<std::string, Metal> parts;
};
BOOST_DESCRIBE_STRUCT(Look, (), (size, at, colors, flags, parts))

TEST(Json, WritesMembersInOrderAndReadsThemBack) {
    // The integer lies above 2^53, so its final 1 would be lost if it passed through a double.
    // Gold is put in before Tin to show that the map keeps insertion order and does not sort by
    // key.
    const Chest chest{{"a \"b\"\n\x01"}, 1.5f, 639'087'408'000'000'001, 4, {{Metal::Gold, 2}, {Metal::Tin, 1}}, {{}}};
    const std::string text = ToJsonText(chest);
    EXPECT_EQ(text, R"({"name":"a \"b\"\n\u0001","weight":1.5,"opened_at":639087408000000001,"lock":4,)"
                    R"("coins":{"1":2,"0":1},"inside":[{"name":"nobody","weight":0.1,"opened_at":0,"lock":null,)"
                    R"("coins":{},"inside":[]}]})");
    // Chest has no equality operator, so the value read back is compared through its text.
    EXPECT_EQ(ToJsonText(ParseJson<Chest>(text)), text);
}

TEST(Json, AssetsSpellEnumsVectorsAndColours) {
    // In this style enums are names, vectors are arrays and colours are hex texts. The first
    // colour has no alpha digits and must be written without them again, or the comparison with
    // the input fails.
    const Json json = Json::Parse(R"({"size":[1.0,2.5],"at":[0.0,1.0,2.0],"colors":["#ffb020","#00000080"],)"
                                  R"("flags":[true,false],"parts":{"7":"Gold"}})");
    const auto look = FromJson<Look>(json, JsonStyle::Asset);
    EXPECT_EQ(look.colors[0], Color::Hex(0xffb020));
    EXPECT_EQ(ToJson(look, JsonStyle::Asset), json);
}

TEST(Json, NumbersSurviveExactly) {
    for (const float value : {1e-7f, 16777216.f, 3.4028235e38f, 0.3f})
        EXPECT_EQ(ParseJson<float>(ToJsonText(value)), value);
    // The sum is not the double nearest to 0.3, so a writer that shortens it to "0.3" would fail
    // here.
    EXPECT_EQ(ParseJson<double>(ToJsonText(0.1 + 0.2)), 0.1 + 0.2);
    // JSON has no infinity; it comes back as the largest finite float.
    EXPECT_EQ(ParseJson<float>(ToJsonText(INFINITY)), std::numeric_limits<float>::max());
}

TEST(Json, OverwritingKeepsMissingMembersAndIsNeverHalfApplied) {
    Chest chest{{"old"}, 2, 0, 4, {}, {{}, {}}};
    // Null leaves a plain member as it was but empties an optional. The list is replaced, not
    // merged, so two chests become one, and the unknown key is ignored.
    FromJson(Json::Parse(R"({"name":null,"lock":null,"inside":[{}],"future":1})"), chest);
    EXPECT_EQ(chest.name, "old");
    EXPECT_EQ(chest.weight, 2);
    EXPECT_FALSE(chest.lock);
    EXPECT_EQ(chest.inside.size(), 1u);

    // The name comes before the faulty weight, so it would already be overwritten if members were
    // assigned straight into the target.
    EXPECT_THROW(FromJson(Json::Parse(R"({"name":"new","weight":"heavy"})"), chest), JsonError);
    EXPECT_EQ(chest.name, "old");
}

TEST(Json, FaultsNameTheirPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"inside":[{},{"wieght":1}]})", "inside[1].wieght: no such member"},
        {R"({"coins":{"Lead":1}})", R"(coins: "Lead" is not one of Tin, Gold)"},
        {R"({"lock":3000000000})", "lock: 3000000000 is outside"},
        {R"({"name":null})", "name: expected a text, found null"},
        {"{\n\n,}", "line 3"},
        {"{} {}", "line 1"},
        {"", "line 1"},
        {std::string(100'000, '['), "too deep"},
    };
    for (const auto& [text, fault] : cases) {
        EXPECT_THAT([&] { FromJson<Chest>(Json::Parse(text), JsonStyle::Asset); },
                    ThrowsMessage<JsonError>(HasSubstr(fault)));
    }
    const Context context;
    EXPECT_THAT([] { LoadAsset<Chest>("data/none.json"); }, ThrowsMessage<AssetError>(HasSubstr("data/none.json")));
}

// Read ahead on other threads, begun before there is a context, a file loads as it would have, converted there or not,
// and a fault shows only when it is loaded.
TEST(Json, AssetsReadAheadLoadAsTheyWouldHave) {
    const Json plain = Json::Parse(ReadAssetFile("data/mine.json"));
    // Covers three kinds of entry: one converted to Json on the reading thread, one whose file
    // does not exist, and one that is read without being converted.
    auto readAhead = std::make_unique<AssetReadAhead>(
        std::vector<AssetToRead>{ReadAs<Json>("data/mine.json"), {"data/none.json"}, {"data/eras.json"}});
    const Context context;
    readAhead->HandOver();
    EXPECT_EQ(ToJsonText(LoadAsset<Json>("data/mine.json")), ToJsonText(plain));
    EXPECT_THAT([] { LoadAsset<Json>("data/none.json"); }, ThrowsMessage<AssetError>(HasSubstr("data/none.json")));
    EXPECT_EQ(ToJsonText(LoadAsset<Json>("data/eras.json")), ToJsonText(Json::Parse(ReadAssetFile("data/eras.json"))));
    readAhead.reset();
    EXPECT_TRUE(Slot<detail::AssetCache>().readAhead.empty());
    // Both loads must return the same object, so callers may hold on to the reference while the
    // cache lives.
    EXPECT_EQ(&LoadAsset<Json>("data/mine.json"), &LoadAsset<Json>("data/mine.json"));
}

}  // namespace
}  // namespace qs
