/*
 * Checks a gift and files it as one row of the gift code table. `addGiftCode` runs `whyRefused`,
 * which leaves a card to `whyNotPayable`, then looks for the same code, and creates the row only
 * after both pass. A refusal travels back as a text, and an empty one means success.
 */
#include "cloud/GiftCodes.h"

#include "cloud/Store.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace cloud {

namespace {

// The game's limits, which the back end cannot include. A test holds the two together.
constexpr std::array<std::array<int, 7>, 4> MAX_STARS_BY_KIND{
    {{3, 4, 4, 5, 4, 5, 3}, {4, 3, 4, 5, 4, 5}, {3, 5, 4, 4, 4, 5}, {5, 3, 5, 4, 4, 4}}};
constexpr std::array MAX_LEVEL_BY_STARS{30, 50, 70, 100, 220};
/// The level is the top byte of a signed 32-bit number.
constexpr int MAX_PACKED_LEVEL = 127;
/// As much as the game's edit box takes.
constexpr std::size_t MAX_CODE_LENGTH = 24;

std::string whyRefused(const Gift& gift)
{
    const auto typable = [](unsigned char c) { return std::isgraph(c) != 0; };
    if (gift.code.empty() || gift.code.size() > MAX_CODE_LENGTH || !std::ranges::all_of(gift.code, typable))
        return "a code is 1 to " + std::to_string(MAX_CODE_LENGTH) + " ASCII letters, digits or marks";
    if (gift.batch < 0 || gift.coins < 0 || gift.diamonds < 0)
        return "the batch, coins and diamonds cannot be negative";
    // Negative amounts are gone by here, so a zero cannot hide one.
    if (gift.coins == 0 && gift.diamonds == 0 && !gift.card)
        return "the reward is empty";
    return gift.card ? whyNotPayable(*gift.card) : "";
}

/// "coins,diamonds,card", as the settings screen reads it.
std::string rewardText(const Gift& gift)
{
    const auto pack = [](const GiftCard& card) {
        // One byte for each part, lowest first: camp 1, kind 2, stars 3 and level 4 give
        // 0x04030201, or 67305985. It relies on `whyNotPayable` having passed, since a larger part
        // would spill into the next. A level is at least 1, so no card packs to the 0 that stands
        // for none.
        return card.camp | card.kind << 8 | card.stars << 16 | card.level << 24;
    };
    return std::to_string(gift.coins) + "," + std::to_string(gift.diamonds) + "," +
           std::to_string(gift.card ? pack(*gift.card) : 0);
}

} // namespace

std::string whyNotPayable(const GiftCard& card)
{
    const auto within = [](int index, const auto& table) { return index >= 0 && index < std::ssize(table); };
    // The rows all have seven places, so the first gives the width of each. Those listed with six
    // end in a zero, so camp 1 with kind 6 is within the table but refused below.
    const bool hasSlot = within(card.camp, MAX_STARS_BY_KIND) && within(card.kind, MAX_STARS_BY_KIND[0]);
    const int maxStars = hasSlot ? MAX_STARS_BY_KIND[card.camp][card.kind] : 0;
    if (maxStars == 0)
        return "the game has no card of that camp and kind";
    if (card.stars < 1 || card.stars > maxStars)
        return "a card of that kind has 1 to " + std::to_string(maxStars) + " stars";
    // Five stars allow 220 in the table but 127 here.
    const int maxLevel = std::min(MAX_LEVEL_BY_STARS[card.stars - 1], MAX_PACKED_LEVEL);
    if (card.level < 1 || card.level > maxLevel)
        return "a gift card with those stars has a level of 1 to " + std::to_string(maxLevel);
    return "";
}

std::string addGiftCode(Store& store, const Gift& gift)
{
    if (std::string reason = whyRefused(gift); !reason.empty())
        return reason;
    const Table& table = tables::GIFT_CODE;
    const Field* code = table.findField("Code");
    if (store.count(table, {.conditions = {{code, Query::Relation::Equal, gift.code}}}) > 0)
        return "that code exists already";
    store.create(table, {{code, gift.code},
                         {table.findField("Sequence"), std::int64_t{gift.batch}},
                         {table.findField("Type"), rewardText(gift)}});
    return "";
}

} // namespace cloud
