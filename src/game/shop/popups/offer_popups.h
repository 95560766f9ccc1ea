#pragma once

namespace qs {

/// Gives the popup queue the offers and reminders of the shop.
void AddOfferPopups();

}  // namespace qs
