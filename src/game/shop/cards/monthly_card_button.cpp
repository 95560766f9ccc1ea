/*
 * A small shortcut to a card's section of the shop, which for some kinds also shows whether the
 * Basic card is active. The builder creates the chip and fills in every field, and Start then
 * reads them, so they must be set before it runs. Start hides the shortcut while it is not
 * offered; otherwise it sets the look and renews it after each card purchase. A tap closes the
 * screen the shortcut stands on and opens the shop, except for Energy.
 */
#include "game/shop/cards/monthly_card_button.h"

#include "engine/base/enum_names.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/shop/cards/card_texts.h"
#include "game/shop/cards/previlige_card_offer.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/shop/panel/shop_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/navigation/shop_link.h"

namespace qs {
namespace {

/// The card on show decides; before the shop has built its cards, their saved state does.
bool IsBasicCardActive(PreviligeCardType type) {
    const auto cards = PrivelageCardsManager::Instance();
    // Without a manager the card counts as not active.
    if (!cards) return false;
    if (const PreviligeCardOffer* offer = cards->GetCardOffer(type, PreviligeCardRarity::Basic))
        return offer->IsCardActive();
    return PrivelageCardsManager::IsCardActive(type);
}

}  // namespace

// The index counts from 0, so the shortcut is missing throughout the first chapter.
bool MonthlyCardButton::IsOffered() { return GameManager::Instance()->hooks.currentChapterIndex() > 0; }

void MonthlyCardButton::Start() {
    GameManager& game = *GameManager::Instance();
    // Returning here also skips the subscription, so a hidden shortcut does not react to later
    // purchases.
    if (!IsOffered()) return node().SetActive(false);
    HandleCardActivation();
    monthlyCardText->SetText(EnumName(cardType) + " Card");
    // The kind and rarity bought are ignored; the state is simply read again.
    game.OnPriviligeCardPurchased.Add(this, [this](PreviligeCardType, PreviligeCardRarity) { HandleCardActivation(); });
}

void MonthlyCardButton::HandleCardActivation() {
    using enum PreviligeCardType;
    // Other kinds keep the look they were built with: full colour and an empty state text.
    if (cardType != Raid && cardType != Diamond && cardType != Prestige) return;
    if (IsBasicCardActive(cardType)) {
        MarkAsActive();
    } else {
        MarkAsInactive();
    }
}

void MonthlyCardButton::MarkAsActive() {
    cardImage->sprite = cardSprites.at(static_cast<std::size_t>(cardType));
    cardImage->color = Color::White;
    activeStateText->SetText("Active");
    activeStateText->color = Theme::Gain;
    // With the name hidden, the state text takes the full height of the chip. MarkAsInactive must
    // undo both, as the same widgets serve the two looks.
    stateAlone.ApplyTo(activeStateText->node());
    monthlyCardText->node().SetActive(false);
}

void MonthlyCardButton::MarkAsInactive() {
    cardImage->sprite = cardSprites.at(static_cast<std::size_t>(cardType));
    // Half transparent, so that a card not held looks faded beside an active one.
    cardImage->color = Color::White.WithAlpha(0.5f);
    activeStateText->SetText("Inactive");
    activeStateText->color = Theme::Red;
    stateUnderName.ApplyTo(activeStateText->node());
    monthlyCardText->node().SetActive(true);
}

void MonthlyCardButton::HandleOnButtonClicked() {
    switch (cardType) {
        // The screen is closed before the shop is asked to open, so it does not stay over the
        // section shown.
        case PreviligeCardType::Skarvens: closeScreen(); return GoToShop(ShopSectionType::SkarvensCard);
        case PreviligeCardType::Prestige: closeScreen(); return GoToShop(ShopSectionType::PrestigeCard);
        case PreviligeCardType::Diamond: closeScreen(); return GoToShop(ShopSectionType::DiamondCard);
        case PreviligeCardType::Raid: closeScreen(); return GoToShop(ShopSectionType::RaidCard);
        // The energy screen stands over every page, so the tab bar stays as it is.
        case PreviligeCardType::Energy: return ShopManager::Instance()->OpenPanel(ShopSectionType::EnergyCard);
        default: return;
    }
}

MonthlyCardButton& BuildMonthlyCardButton(Node& parent, PreviligeCardType type, At at, Callback<> closeScreen) {
    Image& chip = kit::Named(EnumName(type) + "CardShortcut", kit::Tile(parent, Theme::Paper, at));
    auto& button = chip.node().Add<MonthlyCardButton>();
    button.cardType = type;
    button.closeScreen = std::move(closeScreen);
    // The list is indexed by the enum's value, so None gets an empty entry to hold its slot;
    // without it each picture would shift by one. The loop ends at Pets, so a kind added after it
    // needs a new end here, or at() throws.
    for (int kind = 0; kind <= static_cast<int>(PreviligeCardType::Pets); ++kind) {
        const auto cardKind = static_cast<PreviligeCardType>(kind);
        button.cardSprites.push_back(
            cardKind == PreviligeCardType::None ? std::string() : CardIcon(cardKind, PreviligeCardRarity::Basic));
    }
    // The icon is a square 12 smaller than the chip, and texts start 4 past the chip's height. At
    // a height of 60 the icon spans 8 to 56 and the texts begin at 64.
    const float height = at.size.y;
    button.cardImage =
        kit::Icon(chip, button.cardSprites.at(static_cast<std::size_t>(type)), At::Left(height - 12, height - 12, 8));
    button.monthlyCardText = kit::InkLabel(chip, "", 24, At::TopStrip(30, 8, height + 4, 10), Align::Left);
    // Both places for the state text are worked out here, where the chip's height is known, and
    // kept for the switches between the two looks.
    button.stateUnderName = At::BottomStrip(26, 10, height + 4, 10);
    button.stateAlone = At::Fill(height + 4, 10, 0, 0);
    button.activeStateText = kit::InkLabel(chip, "", Theme::LeastSize, button.stateUnderName, Align::Left);
    kit::Tappable(chip).onClickBound.Add(button, &MonthlyCardButton::HandleOnButtonClicked);
    return button;
}

}  // namespace qs
