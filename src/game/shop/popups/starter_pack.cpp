/*
 * Offers a one-time pack of money and diamonds that depends on the era, through a popup and a
 * shortcut button that opens it. The shortcut only asks `PopupOfferManager` for the popup, whose
 * builder looks up the pack and whose Take button ends in `TakeStarterPack`. One saved flag,
 * `PurchasedSaveKey`, records the purchase; it hides the shortcut and stops the popup from
 * greeting the player again.
 */
#include "game/shop/popups/starter_pack.h"

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/base/math.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/asset_kinds.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_mode.h"
#include "game/core/util/texts.h"
#include "game/persistence/saved_keys.h"
#include "game/run/levels/run_progress.h"
#include "game/shop/popups/popup_offer.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "services/publisher/analytics.h"

namespace qs {

constexpr std::string_view StarterPackPath = "data/starter_pack.json";
const AssetKind AssetKinds[] = {AssetKind::List<StarterPackEraAttributes>(StarterPackPath)};

namespace {

/// The shortcut waits for the fifth level, and no era after the fifth has a pack.
constexpr int ShortcutFirstLevel = 4;
constexpr int LastEraWithPack = 4;

bool IsTaken() { return Prefs::GetInt(StoneAgeOfferButton::PurchasedSaveKey) == 1; }

// The era may be null, and then a general name stands in.
std::string OfferName(const ChapterData* era) { return era ? era->chapterName + " Offer" : "Starter Offer"; }

void TakeStarterPack(PopupOffer& popup, int money, int diamonds) {
    CurrencyManager& currencies = *CurrencyManager::Instance();
    currencies.AddCurrency(CurrencyType::Money, money, "starter_pack_money");
    currencies.AddCurrency(CurrencyType::Diamonds, diamonds, "starter_pack_diamond");
    if (const auto rewards = RewardsPanel::Instance())
        rewards->DisplayRewards(
            {GrantedItem::Of(CurrencyType::Money, money), GrantedItem::Of(CurrencyType::Diamonds, diamonds)});
    // The flag is saved on both paths. `DisableButton` saves it and removes the shortcut; in a
    // scene without the shortcut it has to be written here, or the pack could be offered again.
    if (const auto shortcut = StoneAgeOfferButton::Instance())
        shortcut->DisableButton();
    else
        Prefs::SetInt(StoneAgeOfferButton::PurchasedSaveKey, 1);
    popup.ClosePopup();
}

}  // namespace

const std::vector<StarterPackEraAttributes>& AllStarterPacks() {
    return LoadAsset<std::vector<StarterPackEraAttributes>>(StarterPackPath);
}

const StarterPackEraAttributes* StarterPackOfEra(int eraIndex) {
    const auto& packs = AllStarterPacks();
    if (packs.empty()) return nullptr;
    // Eras beyond the list get the nearest pack: with five packs, era 7 gets index 4 and era -1
    // gets index 0. The pointer leads into the loaded asset, so it is valid only as long as that
    // is.
    return &packs[std::clamp(eraIndex, 0, Count(packs) - 1)];
}

PopupOffer& BuildStarterPackPopup(Node& layer) {
    const int era = CurrentEraIndex();
    const ChapterData* chapter = Progress().chapterData(era);
    const kit::PanelView view = kit::Popup(layer, OfferName(chapter), Theme::Green, {640, 710});
    view.root->name = "StarterPackPopup";
    PopupOffer& popup = view.root->Add<PopupOffer>(view);
    Node& body = *view.body;

    const StarterPackEraAttributes* pack = StarterPackOfEra(era);
    // Read once and then used for the large label, the boxes and the grant, so the player receives
    // just what was shown. Without a pack both are 0.
    const int money = pack ? pack->moneyAmount : 0;
    const int diamonds = pack ? pack->diamondAmount : 0;

    Image& stage = kit::Card(body, Theme::Navy, At::TopStrip(200, 10, 20, 20));
    kit::Icon(stage, chapter ? chapter->chapterIcon : Sprite(), At::Left(120, 120, 40));
    kit::Icon(stage, pack ? pack->heroSprite : Sprite(), At::Right(150, 150, 30));
    // Between the era and its hero, in large type: what the pack is worth.
    kit::Label(stage,
               fmt::format("{}{}\n{}{}", SpriteTag(TextSprite::Money), Extentions::ToStringShortenedNumber(money),
                           SpriteTag(TextSprite::Diamonds), Extentions::ToStringShortenedNumber(diamonds)),
               44, At::Fill(170, 190, 10, 10));
    kit::Paragraph(body, "This offer is only available for the " + (chapter ? chapter->chapterName : "first eras"),
                   Theme::BodySize, At::TopStrip(90, 224, 16, 16));

    Node& boxes = kit::Row(body, 60, At::TopStrip(130, 330));
    BuildInventoryItemBox(boxes, 120).Setup(CurrencyType::Money, static_cast<float>(money));
    BuildInventoryItemBox(boxes, 120).Setup(CurrencyType::Diamonds, static_cast<float>(diamonds));

    auto& take = kit::Named("TakeStarterPack", kit::Button(body, "Take", Theme::Gold, At::Bottom(300, 96, 0, 10)));
    // With no pack the button stays unbound, so a tap neither grants zeros nor marks the offer as
    // bought.
    if (pack) popup.BindTake(take, [&popup, money, diamonds] { TakeStarterPack(popup, money, diamonds); });
    return popup;
}

void StoneAgeOfferButton::Start() {
    const bool shown = UsesNormalMetaSystems(CurrentGameMode()) &&
                       LevelManager::Instance()->levelNo >= ShortcutFirstLevel &&
                       CurrentEraIndex() <= LastEraWithPack && !IsTaken();
    // Hidden by scale, not by deactivating: the node stays active, unlike after `DisableButton`.
    // The decision is made once at the start and not repeated when the level or era changes.
    node().SetScale(shown ? 1.f : 0.f);
    exclamationMark->ToggleExlamation(shown);
    if (shown) offerNameText->SetText(OfferName(CurrentEra()));
}

void StoneAgeOfferButton::HandleOnClick() {
    Analytics::Event("starter_pack_offer_popup_open_button_clicked", AnalyticsLevel());
    PopupOfferManager::Instance()->AddPopupToQueue(PopupOfferType::StarterPack);
}

void StoneAgeOfferButton::DisableButton() {
    // Saved as well as hidden, because the next scene builds a new button whose `Start` goes by
    // the flag.
    Prefs::SetInt(PurchasedSaveKey, 1);
    node().SetActive(false);
}

void BuildStoneAgeOfferButton(Node& stack) {
    kit::TileButton& tile = kit::Named("StarterPackButton", kit::SideButton(stack, "🎁", ""));
    auto& button = tile.node().Add<StoneAgeOfferButton>();
    // The badge and the label must both be set before `Start` runs, which uses them unchecked.
    button.exclamationMark = kit::Badge(tile);
    // Two short lines over the lower edge: the era's name and "Offer".
    button.offerNameText = tile.label;
    At::BottomStrip(48, -16, -10, -10).ApplyTo(tile.label->node());
    tile.label->fontSize = 21;
    tile.label->wrap = true;
    tile.onClickBound.Add(button, &StoneAgeOfferButton::HandleOnClick);
    // Needs the `UIManager` to exist by the time the button is built.
    UIManager::Instance()->hideRaceUIs.push_back(tile.node());
}

namespace {

// Names the key by the same constant that is read and written above, so a renamed key cannot leave
// the saved entry behind.
const SavedKey SavedKeys[] = {
    SavedKey::Carried({"StarterPackPurchased", StoneAgeOfferButton::PurchasedSaveKey, 0}),
};

}  // namespace

}  // namespace qs
