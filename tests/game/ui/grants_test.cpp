/*
 * Checks that Grants passes a granted item to the owner registered for its kind, first with a
 * recording owner for Gear, then with the owners of the launched game. An owner supplies callbacks
 * to give, check, show, name, picture and colour an item; a kind without an owner throws, and an
 * incomplete set is refused at registration.
 */
#include <stdexcept>

#include "engine/base/enum_names.h"
#include "game/core/currency/currency_manager.h"
#include "game/ui/rewards/grants.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace qs {
namespace {

/// A kind whose owner counts what it is asked, and shows a node with a marker of its own.
class GrantsTest : public EngineTest {
protected:
    // Carries no data; its presence on a node tells that the box was built by this owner and can
    // be used again.
    struct Marker : Component {};

    GrantsTest() {
        RegisterGrantKind(
            GrantKind::Gear,
            {.give = [this](const GrantedItem& item, const std::string& source) { given.emplace_back(item, source); },
             .canGive = [](const GrantedItem& item) { return item.id >= 0; },
             .show = [](Node& parent, const GrantedItem& item, Node* kept, const GrantBoxStyle& /*style*/) -> Node* {
                 // Negative ids stand for items that the tables lack, in step with canGive above.
                 if (item.id < 0) return nullptr;
                 // A kept node that has a Marker is returned as it is. For another node or none, a
                 // new "Box" is added under the parent.
                 return &KeptOrBuilt<Marker>(kept, [&]() -> Marker& {
                             return parent.AddChild("Box").Add<Marker>();
                         }).node();
             },
             .name = [](const GrantedItem& item) { return "Piece " + std::to_string(item.id); },
             .picture = [](const GrantedItem& item) { return Sprite("piece" + std::to_string(item.id)); },
             .color = [](const GrantedItem& /*item*/) { return Color::Red; }});
    }

    std::vector<std::pair<GrantedItem, std::string>> given;
};

TEST_F(GrantsTest, ARegisteredKindIsGivenCheckedNamedAndColouredByItsOwner) {
    const GrantedItem piece = GrantedItem::Gear(7, Rarity::Epic, 2);
    Grants::Give(piece, "shop");
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].first, piece);
    EXPECT_EQ(given[0].second, "shop");
    EXPECT_TRUE(Grants::CanGive(piece));
    EXPECT_FALSE(Grants::CanGive(GrantedItem::Gear(-1, Rarity::Epic)));
    EXPECT_EQ(Grants::NameOf(piece), "Piece 7");
    EXPECT_EQ(Grants::PictureOf(piece), Sprite("piece7"));
    EXPECT_EQ(Grants::ColorOf(piece), Color::Red);
}

TEST_F(GrantsTest, AShownBoxIsReusedWhenOfTheKindAndOtherwiseReplaced) {
    Node& parent = NewNode();
    Node* first = Grants::Show(parent, GrantedItem::Gear(1, Rarity::Rare));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Grants::Show(parent, GrantedItem::Gear(2, Rarity::Rare), first), first);

    // A Ref turns false once its node is destroyed, which a plain pointer could not show.
    const Ref<Node> foreign = parent.AddChild("OtherBox");
    const Ref<Node> second = Grants::Show(parent, GrantedItem::Gear(3, Rarity::Rare), foreign.Get());
    ASSERT_TRUE(second);
    EXPECT_NE(second, foreign);
    // The replaced box is checked after a frame has run, as its removal need not be complete when
    // Show returns.
    RunFrames(1);
    EXPECT_FALSE(foreign);

    // What the tables lack shows nothing, and takes the kept box away.
    EXPECT_EQ(Grants::Show(parent, GrantedItem::Gear(-1, Rarity::Rare), second.Get()), nullptr);
    RunFrames(1);
    EXPECT_FALSE(second);
}

TEST_F(GrantsTest, AKindThatNoOwnerRegisteredIsAnErrorNotANoOp) {
    const GrantedItem cards{.kind = GrantKind::PetCard, .id = 1, .amount = 3};
    Node& parent = NewNode();
    EXPECT_THROW(Grants::Give(cards, "shop"), std::logic_error);
    EXPECT_THROW(Grants::CanGive(cards), std::logic_error);
    EXPECT_THROW(Grants::Show(parent, cards), std::logic_error);
    EXPECT_THROW(Grants::NameOf(cards), std::logic_error);
    EXPECT_THROW(Grants::PictureOf(cards), std::logic_error);
    EXPECT_THROW(Grants::ColorOf(cards), std::logic_error);
    // Show throws before it adds a node, so the parent is left unchanged.
    EXPECT_EQ(parent.ChildCount(), 0);
    // Nor may an owner leave a question unanswered.
    EXPECT_THROW(RegisterGrantKind(GrantKind::PetCard, {.give = [](const GrantedItem&, const std::string&) {}}),
                 std::invalid_argument);
}

using GrantsInGame = GameTest;

TEST_F(GrantsInGame, EveryKindHasAnOwnerThatRefusesWhatItsTablesLack) {
    Play("launch\nuntil Tap to start");
    // Goes through the enum itself, so a new kind that lacks an owner fails here by throwing. The
    // id 100000 is taken to be beyond the tables.
    for (const GrantKind kind : EnumValues<GrantKind>()) {
        const GrantedItem missing{.kind = kind, .id = 100000, .amount = 1};
        EXPECT_FALSE(Grants::CanGive(missing)) << EnumName(kind);
        EXPECT_EQ(Grants::NameOf(missing), "") << EnumName(kind);
        EXPECT_FALSE(Grants::PictureOf(missing)) << EnumName(kind);
    }
    // The balance is read first, so the check of 25 more gems holds whatever the player starts
    // with.
    const int gems = Balance(CurrencyType::Gems);
    const GrantedItem granted = GrantedItem::Of(CurrencyType::Gems, 25);
    ASSERT_TRUE(Grants::CanGive(granted));
    Grants::Give(granted, "test");
    EXPECT_EQ(Balance(CurrencyType::Gems), gems + 25);
    EXPECT_EQ(Grants::NameOf(granted), "Gems");
    EXPECT_TRUE(Grants::PictureOf(granted));
}

}  // namespace
}  // namespace qs
