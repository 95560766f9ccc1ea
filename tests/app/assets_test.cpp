#include "engine/base/assets.h"

#include "engine/base/files.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/markup.h"
#include "game/ui/audio/clip_table.h"
#include "game/ui/audio/sound.h"
#include "game/ui/kit/text_sprite.h"
#include "game/wiring/asset_kinds.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace qs {
namespace {

bool IsClip(std::string_view name) { return LoadAsset<ClipTable>("sounds/clips.json").contains(name); }

/// The members that name a JSON file, and the folder that it lies in.
const std::map<std::string_view, std::string> FolderOfMember = {
    {"model", "models/"},      {"extras", "models/"},        {"outfit", "models/"},
    {"marks", "models/"},      {"walls", "models/"},         {"projectile", "models/"},
    {"mountModel", "models/"}, {"props", "models/scenery/"}, {"backdrop", "models/backdrops/"},
};

/// Whether a text of an asset, found under that member, leads somewhere if it is a name.
bool Resolves(std::string_view file, std::string_view member, const std::string& text) {
    const auto endsWith = [&](std::string_view end) { return member.ends_with(end); };
    constexpr std::string_view IconMembers[] = {"icon", "Icon", "Sprite", "Thumbnail"};
    if (std::ranges::any_of(IconMembers, endsWith) || file == "data/evolve_sprites.json")
        return Slot<Icons>().Has(text);
    if (member == "audioClip") return IsClip(text);
    if (file == "sounds/clips.json") return AssetExists(text);
    if (file == "data/level_lists.json") return AssetExists("levels/" + text + ".json");
    if (FolderOfMember.contains(member)) return AssetExists(FolderOfMember.at(member) + text + ".json");
    return std::ranges::all_of(ParseMarkup(text, 1), [](const StyledChar& styled) {
        return styled.sprite < 0 || Slot<Icons>().Has(Sprite::Inline(styled.sprite));
    });
}

void ExpectNamesResolve(std::string_view file, std::string_view member, const Json& json) {
    if (json.IsObject()) {
        for (const auto& [name, value] : json.Members()) ExpectNamesResolve(file, name, value);
    } else if (json.IsArray()) {
        for (const Json& item : json.Items()) ExpectNamesResolve(file, member, item);
    } else if (json.IsString() && !json.AsString().empty()) {
        EXPECT_TRUE(Resolves(file, member, json.AsString())) << file << ": " << member << ": " << json.AsString();
    }
}

using AssetsTest = EngineTest;

TEST_F(AssetsTest, EveryFileLoadsAndEveryNameInItLeadsSomewhere) {
    for (const std::string& path : ListAssets("")) {
        if (path.ends_with(".svg")) continue;
        EXPECT_TRUE(LoadByKind(path)) << path << " needs a row in src/game/wiring/asset_kinds.cpp";
        if (path.ends_with(".json")) ExpectNamesResolve(path, "", Json::Parse(ReadAssetFile(path)));
    }
}

// A launch converts the tables on other threads before there is a context, so none may need one.
TEST(AssetReadAhead, EveryTableConvertsWithoutAContext) {
    for (const std::string& path : ListAssets("")) {
        if (!path.ends_with(".json")) continue;
        const AssetToRead table = ReadAheadByKind(path);
        if (table.parse) EXPECT_NO_THROW(table.parse(Json::Parse(ReadAssetFile(path)))) << path;
    }
}

// Playing an unknown clip is silent, so nothing else would notice a misspelt one.
TEST_F(AssetsTest, EverySoundThatTheCodeNamesExists) {
    for (const Sound sound : EnumValues<Sound>()) EXPECT_TRUE(IsClip(ClipName(sound))) << EnumName(sound);
}

TEST_F(AssetsTest, EveryTextSpriteIsTheIconItIsNamedFor) {
    const auto& icons = Slot<Icons>().All();
    for (const auto& [name, value] : EnumEntries<TextSprite>) {
        const std::vector<StyledChar> shown = ParseMarkup(SpriteTag(static_cast<TextSprite>(value)), 1);
        ASSERT_EQ(shown.size(), 1u) << name;
        const auto icon = icons.find(Sprite::Inline(shown[0].sprite).name);
        ASSERT_NE(icon, icons.end()) << name;
        std::string iconName;
        for (std::size_t i = 0; i < icon->second.same.size(); ++i) {
            const char c = icon->second.same[i];
            const bool starts = i == 0 || icon->second.same[i - 1] == '_';
            if (c != '_') iconName += starts ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        }
        EXPECT_EQ(iconName, name);
    }
}

using SceneAssetsTest = GameTest;

TEST_F(SceneAssetsTest, EveryIconOfTheGameSceneExistsEvenIfItIsNeverDrawn) {
    Play("set LevelNo int 30\nset CurrentChapterIndex int 12\nlaunch\nmonkey 10");
    for (const auto& image : Scene::Root().GetAllInChildren<Image>(Include::Inactive)) {
        EXPECT_TRUE(!image->sprite || Slot<Icons>().Has(image->sprite)) << image->Describe();
    }
}

}  // namespace
}  // namespace qs
