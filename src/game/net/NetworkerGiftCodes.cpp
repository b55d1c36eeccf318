// Gift codes. The back end's delete decides who gets a code: the reward is paid when the delete has been carried out,
// in the same save that records the code as redeemed. Until its answer has come, the code waits in the record as the
// pending claim, so that a game that ends in between settles it at its next start by sending the same delete again.

#include "game/net/Networker.h"

#include "engine/core/Entropy.h"
#include "game/data/Player.h"
#include "game/frontend/popups/SettingLayer.h"
#include "game/net/RequestTags.h"
#include "game/ui/BackkeyInterface.h"
#include "game/util/JSONHelper.h"
#include "game/util/JSONNode.h"
#include "game/util/Util.h"

#include <random>
#include <string_view>
#include <utility>

namespace vexmoor {

namespace {

using enum HttpRequest::Method;

/// A player may redeem one code of each batch, and several of the open one.
constexpr int OPEN_BATCH = 0, OPEN_BATCH_CODES = 5;
constexpr int CLAIM_KEY_LENGTH = 24;
/// The header that names a delete, and the longest value that the back end takes.
constexpr const char* IDEMPOTENCY_KEY = "Idempotency-Key";
constexpr std::size_t MAX_CLAIM_KEY_LENGTH = 64;

/// The claim whose delete was sent and not answered, as the record keeps it. A claim stored by an older version has no
/// code.
struct Claim {
    std::string objectId, key, reward, code;
    int batch = OPEN_BATCH;
};

std::optional<Claim> pendingClaim()
{
    const JSONNode stored = JSONNode::parse(Player::getInstance()->PendingGiftCode);
    const std::string objectId = JSONHelper::optString(stored, "objectId");
    if (objectId.empty())
        return std::nullopt;
    return Claim{.objectId = objectId,
                 .key = JSONHelper::optString(stored, "Key"),
                 .reward = JSONHelper::optString(stored, "Type"),
                 .code = JSONHelper::optString(stored, "Code"),
                 .batch = JSONHelper::optInt(stored, "Sequence", OPEN_BATCH)};
}

/// What the answers of the back end change in the record: the claim, and the batches of the codes redeemed.
constexpr std::string_view CLAIM_MEMBER = "PendingGiftCode", REDEEMED_MEMBER = "ExchangedGiftCodeType";

/// False when the claim may not have reached the disk. It is then taken out again, of the settings too, which keep a
/// change that they could not store and store it with the next flush of anything: the code is not to be spent by a
/// delete sent at a later start, after the player has been told that it was not kept.
bool storeClaim(const Claim& claim)
{
    Player& player = *Player::getInstance();
    const std::string before = std::exchange(player.PendingGiftCode, JSONNode::object({{"objectId", claim.objectId},
                                                                                       {"Sequence", claim.batch},
                                                                                       {"Type", claim.reward},
                                                                                       {"Key", claim.key},
                                                                                       {"Code", claim.code}})
                                                                         .write());
    if (player.storeAnswer({.members = {CLAIM_MEMBER}}))
        return true;
    player.PendingGiftCode = before;
    player.storeAnswer({.members = {CLAIM_MEMBER}});
    return false;
}

/// Names this one delete among all players' of the same code: the installation's login row, which is its own, and
/// letters that nobody can guess.
std::string newClaimKey()
{
    constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 generator(Entropy::seed());
    std::uniform_int_distribution<std::size_t> pick(0, LETTERS.size() - 1);
    std::string key = Player::getInstance()->LoginID;
    key += key.empty() ? "" : "-";
    for (int letter = 0; letter < CLAIM_KEY_LENGTH; ++letter)
        key += LETTERS[pick(generator)];
    return key.substr(key.size() > MAX_CLAIM_KEY_LENGTH ? key.size() - MAX_CLAIM_KEY_LENGTH : 0);
}

/// The code's batch as add-gift-code writes it: a JSON integer from 0 up that an int holds. Nothing for a row without
/// one, or with a fraction, a text, a truth value or null, which only a hand can have written.
std::optional<int> readBatch(const JSONNode& row)
{
    const std::optional<JSONNode> sequence = row.find("Sequence");
    // A JSON integer alone is written as bare digits.
    return sequence ? SettingLayer::readGiftNumber(sequence->write()) : std::nullopt;
}

bool mayRedeem(int batch)
{
    const std::vector<std::string> redeemed = Util::split(Player::getInstance()->ExchangedGiftCodeType, ',');
    return std::ranges::count(redeemed, Util::TtoS(batch)) < (batch == OPEN_BATCH ? OPEN_BATCH_CODES : 1);
}

void appendExchangedGiftCode(int batch)
{
    Player& player = *Player::getInstance();
    player.ExchangedGiftCodeType += (player.ExchangedGiftCodeType.empty() ? "" : ",") + Util::TtoS(batch);
}

/// One delete at a time, so that two answers of the same claim cannot both pay it.
bool s_bDeleteUnderWay = false;

/// Who asked to settle the claim while its delete was under way, and is told that delete's answer in place of its
/// sender: the answer settles the claim for both.
struct SettleWaiter {
    std::weak_ptr<Networker*> networker;
    WeakPtr<Node> node; ///< where its waiting panel is, if anywhere
    bool hadNode = false;
};
std::optional<SettleWaiter> s_settleWaiter;

} // namespace

bool Networker::hasPendingGiftCode()
{
    return pendingClaim().has_value();
}

void Networker::exchangeGiftCode(const std::string& code, CloudCallback callback, Node* node)
{
    sendCloudCommand(Get, queryPath({where(JSONNode::object({{"Code", code}}))}), "", RequestTag::EXCHANGE_GIFT_CODE,
                     std::move(callback), node);
}

void Networker::handleExchangeGiftCode(const JSONNode& reply)
{
    const JSONNode row = JSONHelper::optFirstJSONNode(JSONHelper::optArray(reply, "results"));
    const std::optional<int> batch = readBatch(row);
    const std::string objectId = JSONHelper::optString(row, "objectId");
    const std::string reward = JSONHelper::optString(row, "Type");
    // A reward that the game could not pay, or a batch that cannot be, is refused before anything is spent on it, and
    // its row stays for the operator.
    if (row.isObject() && !objectId.empty() && SettingLayer::canPayGift(reward) && batch && mayRedeem(*batch) &&
        !hasPendingGiftCode()) {
        // Nothing is paid yet: the delete that follows decides (see onHttpRequestCompleted). It spends the code, so
        // it is sent only once the claim that pays for it is sure to outlive the game.
        const std::string code = JSONHelper::optString(row, "Code");
        m_bGiftCodeClaimed =
            storeClaim({.objectId = objectId, .key = newClaimKey(), .reward = reward, .code = code, .batch = *batch});
        if (m_bGiftCodeClaimed)
            return;
        GiftCodeResult notKept{.accepted = false, .Type = reward, .code = code, .notKept = true};
        report(true, &notKept);
        return;
    }
    GiftCodeResult refused{.accepted = false, .Type = reward};
    report(true, &refused);
}

void Networker::settleGiftCode(CloudCallback callback, Node* node)
{
    const std::optional<Claim> claim = pendingClaim();
    if (!claim)
        return;
    if (s_bDeleteUnderWay) {
        // Its answer settles the claim, and is told here; this waits for it as for a request of its own.
        BackkeyInterface::s_bBackkeyHandled = true;
        m_callback = std::move(callback);
        createWaittingPan(node);
        s_settleWaiter = SettleWaiter{.networker = m_ptrSelf, .node = node, .hadNode = node != nullptr};
        return;
    }
    deleteGiftCode(claim->objectId, std::move(callback), node);
}

bool Networker::tellSettleWaiter(bool success, void* data)
{
    const std::optional<SettleWaiter> waiter = std::exchange(s_settleWaiter, std::nullopt);
    if (!waiter)
        return false;
    const std::shared_ptr<Networker*> waiting = waiter->networker.lock();
    if (!waiting || (waiter->hadNode && !waiter->node))
        return false;
    // Down first, since the callback may send the next request, with a panel of its own.
    removeWaittingPan(waiter->node);
    (*waiting)->report(success, data);
    return true;
}

void Networker::reportSettled(bool success, void* data)
{
    if (!tellSettleWaiter(success, data))
        report(success, data);
}

void Networker::giftCodeDeleteDropped()
{
    // The claim waits, as after any delete without an answer.
    s_bDeleteUnderWay = false;
    tellSettleWaiter(false, nullptr);
}

void Networker::deleteGiftCode(const std::string& objectId, CloudCallback callback, Node* node)
{
    const std::optional<Claim> claim = pendingClaim();
    std::vector<std::string> headers;
    if (claim && claim->objectId == objectId && !claim->key.empty())
        headers.push_back(std::string(IDEMPOTENCY_KEY) + ": " + claim->key);
    s_bDeleteUnderWay = true;
    sendCloudCommand(Delete, rowPath(objectId), "", RequestTag::DELETE_GIFT_CODE, std::move(callback), node, headers);
}

void Networker::handleDeleteGiftCode(const JSONNode& /*reply*/)
{
    s_bDeleteUnderWay = false;
    const std::optional<Claim> claim = pendingClaim();
    if (!claim) { // the answer to a delete that was already settled
        reportSettled(true, nullptr);
        return;
    }
    Player& player = *Player::getInstance();
    appendExchangedGiftCode(claim->batch);
    player.PendingGiftCode.clear();
    GiftCodeResult result{.accepted = true, .Type = claim->reward, .code = claim->code};
    SettingLayer::creditGift(result);
    // Should this not reach the disk, the claim there sends the same delete again at the next start, which the back end
    // answers as this one, and pays then.
    std::vector<const Card*> cards;
    if (const Card* card = result.card)
        cards.push_back(card);
    player.storeAnswer({.members = {REDEEMED_MEMBER, CLAIM_MEMBER},
                        .diamonds = result.diamonds,
                        .coins = result.coins,
                        .cards = cards});
    reportSettled(true, &result);
}

bool Networker::isDeleteCarriedOut(const HttpResponse& response)
{
    // Something on the way, such as a proxy, may answer for the back end without passing the delete on.
    constexpr int HTTP_OK = 200;
    const JSONNode reply = JSONNode::parse(response.body);
    return response.status == HTTP_OK && reply.isObject() && reply.children().empty();
}

void Networker::giftCodeDeleteFailed(const HttpResponse& response)
{
    constexpr int HTTP_NOT_FOUND = 404;
    s_bDeleteUnderWay = false;
    // Only the back end's own 404 means that the delete was not carried out: the row had gone, to another player. The
    // code is not this player's, and that is an answer. Without one the delete may have been carried out, and is sent
    // again later. So is one that the back end could not take (a 400, 408, 413 or 431 to a head or a key that it could
    // not read or keep): that says nothing of the code, and to a delete sent again nothing of whether an earlier send
    // was carried out.
    const bool refused = response.status == HTTP_NOT_FOUND && isBackEndRefusal(response);
    const std::optional<Claim> claim = pendingClaim();
    if (!refused || !claim) {
        reportSettled(false);
        return;
    }
    Player& player = *Player::getInstance();
    player.PendingGiftCode.clear();
    player.storeAnswer({.members = {CLAIM_MEMBER}});
    GiftCodeResult taken{.accepted = false, .Type = claim->reward, .code = claim->code};
    reportSettled(true, &taken);
}

} // namespace vexmoor
