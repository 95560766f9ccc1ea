#include "engine/base/assets.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <set>

#include "engine/base/files.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/markup.h"
#include "game/core/asset_kinds.h"
#include "game/core/config/skill_data.h"
#include "game/heroes/collection/hero_data.h"
#include "game/ui/audio/clip_table.h"
#include "game/ui/audio/sound.h"
#include "game/ui/kit/text_sprite.h"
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
        EXPECT_EQ(KindsClaiming(path), 1) << path << " needs one kind, declared beside the code that reads it";
        EXPECT_TRUE(LoadByKind(path)) << path;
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

/// What a sprite comes out as on screen, so that two names of one picture read alike.
std::string Picture(const Sprite& sprite) {
    const auto& icons = Slot<Icons>().All();
    const auto found = icons.find(sprite.name);
    if (found == icons.end()) {
        // An emoji is drawn from its first code point alone.
        std::string_view rest = sprite.name;
        TakeCodePoint(rest);
        return sprite.name.substr(0, sprite.name.size() - rest.size());
    }
    const IconData& icon = found->second;
    std::string picture = !icon.same.empty() ? Picture(icon.same) : !icon.svg.empty() ? icon.svg : Picture(icon.emoji);
    if (icon.turns != 0) picture += fmt::format(" turned {}", icon.turns);
    if (icon.tint) picture += fmt::format(" in {} {} {}", icon.tint->r, icon.tint->g, icon.tint->b);
    if (icon.mark) picture += " marked " + Picture(icon.mark);
    return picture;
}

// The icon is what tells one card from the next in the run's reveal and on the hero pages, so no two skills may share
// one; nor may a skill wear a hero's face. A hero's perma steps raise its built-in skill and show that skill's icon.
TEST_F(AssetsTest, EverySkillHasAPictureOfItsOwn) {
    std::vector<std::pair<std::string, Sprite>> shown;
    const auto addCards = [&](const std::vector<SkillData>& cards) {
        for (const SkillData& card : cards) shown.emplace_back(card.skillName, card.skillIcon);
    };
    addCards(LoadAsset<std::vector<SkillData>>("data/skills.json"));
    addCards(LoadAsset<std::vector<SkillData>>("data/backup_skills.json"));
    for (const HeroData& hero : LoadAsset<std::vector<HeroData>>("data/heroes.json")) {
        addCards(hero.heroSkills);
        addCards(hero.permaSkills);
        shown.emplace_back("the face of " + hero.Name, hero.Icon);
        shown.emplace_back(hero.HeroDefaultSkillName, hero.HeroDefaultSkillIcon);
        for (const ScrollSkillDataSO& step : hero.ScrollSkillDatas) {
            shown.emplace_back(step.IsPermaSkill ? hero.HeroDefaultSkillName : step.DescriptionStr, step.SkillIcon);
        }
    }

    std::map<std::string, std::set<std::string>> ownersOfPicture;
    for (const auto& [owner, sprite] : shown) {
        if (sprite) ownersOfPicture[Picture(sprite)].insert(owner);
    }
    for (const auto& [picture, owners] : ownersOfPicture) {
        EXPECT_EQ(owners.size(), 1u) << fmt::format("{} all show {}", fmt::join(owners, ", "), picture);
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
