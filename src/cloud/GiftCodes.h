#pragma once

#include <optional>
#include <string>

namespace cloud {

class Store;

struct GiftCard {
    int camp = 0, kind = 0, stars = 1, level = 1;
};

struct Gift {
    std::string code;
    /// A player may redeem one code of each batch, and five of batch 0.
    int batch = 0;
    int coins = 0, diamonds = 0;
    std::optional<GiftCard> card;
};

/// Why the game could not give this card as it is described; empty if it could.
std::string whyNotPayable(const GiftCard& card);

/// Stores the code. Returns why it was refused, or an empty text.
std::string addGiftCode(Store& store, const Gift& gift);

} // namespace cloud
