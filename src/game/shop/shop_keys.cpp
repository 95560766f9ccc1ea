#include "game/persistence/saved_keys.h"

// TODO(game/shop): the pet shop's timed offers, declared here before that shop stored them. The pet shop now declares
// the key beside its code, so this copy goes.
namespace qs {
namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"PetTimedOffersPurchaseData", "PetTimedOffersPurchaseData", ""}),
};

}  // namespace
}  // namespace qs
