#pragma once

#include "engine/http/HttpClient.h"
#include "game/Prelude.h"
#include "game/data/CardList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexmoor {

class JSONNode;

/// The cloud client, mixed into whatever talks to the back end. A command sends one request, blocks the back key and
/// covers `node` (unless it is null) with a waiting panel; the reply updates the player record and then calls the
/// callback. An object has one callback at a time. A reply whose sender or node has gone is dropped.
class Networker {
public:
    /// `data` is null unless the command says otherwise, and lives only for the call. The callback may be empty.
    using CloudCallback = std::function<void(bool success, void* data)>;

    enum PvPResult : int { PVP_WIN, PVP_LOSE };
    enum RankType : int { RANK_BY_SCORE, RANK_BY_SURVIVE_TIME };
    enum RankListType : int { TOTAL_LIST, WEEKLY_LIST, SURVIVE_LIST };

    struct CloudParam {
        int PvPWinCounter;
        int PvPLoseCounter;
        float LowDiscount4GS;
        float UpDiscount4GS;
        int DrawCardEvent;
        std::string GiftCode;
    };
    struct GiftCodeResult {
        bool accepted = false;
        std::string Type;  ///< the reward: coins, diamonds and a packed card, joined by commas
        bool paid = false; ///< the reward was sound and is in the record
        /// What this code paid, and nothing of any other.
        int coins = 0, diamonds = 0;
        WeakPtr<Card> card; ///< the card it gave, already among the player's
        std::string code;   ///< the code typed, where the claim settled knows it
        /// The claim could not be stored, so the code was not spent: it was not deleted, and pays when pressed again.
        bool notKept = false;
    };

    static CloudParam s_CloudParam;
    static inline std::int64_t s_timeStamp = 0; ///< the end of the weekly list's window
    static inline std::string s_strGiftCode;
    static const std::vector<std::wstring> PREFIX_NAME, SUFFIX_NAME;

    // Set from the CloudConfig. The id and the key are whole header lines.
    static std::string Cloud_Url_Player, Cloud_Url_Login, Cloud_Url_GiftCode, Cloud_Url_Config, Cloud_Url_Batch;
    static std::string Application_Id, REST_API_Key;
    static constexpr const char* Player_Batch_Url = "/1.1/classes/Player";
    static constexpr const char* GiftCode_Batch_Url = "/1.1/classes/GiftCode";

    Networker() = default;
    Networker(const Networker&) = delete;
    Networker& operator=(const Networker&) = delete;

    // The player's row and the arena. Above team level 220 `createPlayer` and `sendPvPResult` do nothing at all.
    void createPlayer(const CardRange& cards, int gearScore, CloudCallback callback, Node* node);
    /// Fills the record's opponent; succeeds when it has a team.
    void getPvPEnemyFromCloud(PvPResult predicted, int gearScore, CloudCallback callback, Node* node);
    void sendPvPResult(const CardRange& cards, PvPResult result, CloudCallback callback, Node* node);
    /// `cloudName` is `Util::encodeText(name)`.
    void updateName(const std::string& cloudName, CloudCallback callback, Node* node);
    void sendSurviveTime(int seconds, CloudCallback callback, Node* node);
    void getCloudParam(CloudCallback callback, Node* node);

    // Ranks: `data` points at the int rank, and the panel stays up for the list that the caller asks for next.
    void getRank(RankType type, CloudCallback callback, Node* node);
    void getPvPRank(CloudCallback callback, Node* node);
    void getSurviveRank(CloudCallback callback, Node* node);
    // Lists go into the record. They show no panel, but take down the one that a rank left on `node`.
    void getRankList(RankType type, CloudCallback callback, Node* node);
    void getTotalRankList(CloudCallback callback, Node* node);
    void getWeeklyRankList(CloudCallback callback, Node* node);
    void getSurviveRankList(CloudCallback callback, Node* node);

    // Login and gift codes
    void cloudLogin(CloudCallback callback, Node* node);
    /// `data` points at a `GiftCodeResult`. An accepted code is paid only once its delete has been carried out, and the
    /// callback comes after that delete; a code that another player took in between comes back not accepted. The delete
    /// is sent only once its claim is stored: a code whose claim cannot be comes back not kept.
    void exchangeGiftCode(const std::string& code, CloudCallback callback, Node* node);
    /// Sends the delete of the pending claim again, and pays it if it is carried out; `data` as above. While a delete
    /// is under way, waits for its answer instead, which then comes here and not to its sender. Does nothing when no
    /// claim is pending.
    void settleGiftCode(CloudCallback callback, Node* node);
    static bool hasPendingGiftCode();
    /// The delete of a pending claim carries the claim's key.
    void deleteGiftCode(const std::string& objectId, CloudCallback callback, Node* node = nullptr);
    /// Players and codes are seeded on the server, so these two send nothing.
    void createFakePlayer(const CloudCallback&) {}
    void addGiftCode(const CloudCallback&) {}

    static std::string getTeamFieldString(const CardRange& cards);
    static int getTeamGearScore(const CardRange& cards);
    /// Reads a server date to the minute; 0 when it is malformed.
    static std::int64_t decodeUtcTime(const std::string& text);
    static std::string formatCloudDate(std::int64_t seconds);
    /// Percent-encodes one component of a path or a query.
    static std::string EncodeURL(const std::string& text);
    static char Dec2HexChar(short digit);
    static void createWaittingPan(Node* node);
    static void removeWaittingPan(Node* node);

protected:
    ~Networker() = default;

private:
    void sendCloudCommand(HttpRequest::Method method, const std::string& path, const std::string& body,
                          const std::string& tag, CloudCallback callback, Node* node,
                          const std::vector<std::string>& extraHeaders = {});
    void onHttpRequestCompleted(const HttpResponse& response, Node* node);
    /// After the back end has answered that the player's own row is not there: forgets it, and true when the request
    /// has been sent again in another form, whose reply is the one that counts.
    bool recoverLostRow(const HttpResponse& response, Node* node);
    /// The back end answered, and refused: a 4xx status with the back end's own error body, not a web server's page
    /// nor a gateway's error.
    static bool isBackEndRefusal(const HttpResponse& response);
    /// The back end's own answer that it carried a delete out.
    static bool isDeleteCarriedOut(const HttpResponse& response);
    /// False when the body is not JSON.
    bool decodeResponseData(const std::string& body, const std::string& tag);
    static std::string rowPath(const std::string& objectId);
    static std::string queryPath(std::initializer_list<std::string> parameters);
    static std::string where(const JSONNode& condition);
    void report(bool success, void* data = nullptr);

    void handleCreatePlayer(const JSONNode& reply);
    void handleGetPvPEnemyFromCloud(const JSONNode& reply);
    void handleSendPvPResult(const JSONNode& reply);
    void handleUpdateName(const JSONNode& reply);
    void handleSendSurviveTime(const JSONNode& reply);
    void handleGetCloudParam(const JSONNode& reply);
    void handleGetPvPRank(const JSONNode& reply);
    void handleGetSurviveRank(const JSONNode& reply);
    void handleGetTotalRankList(const JSONNode& reply);
    void handleGetWeeklyRankList(const JSONNode& reply);
    void handleGetSurviveRankList(const JSONNode& reply);
    void handleGetRankList(const JSONNode& reply, RankListType type);
    void handleCloudLogin(const JSONNode& reply);
    void handleExchangeGiftCode(const JSONNode& reply);
    void handleDeleteGiftCode(const JSONNode& reply);
    /// Reports a delete that was not carried out: as an answer that the code is not this player's when the back end
    /// refused it, else as a failure, and the claim waits.
    void giftCodeDeleteFailed(const HttpResponse& response);
    /// Reports the answer of a delete to whoever waits for it (see `settleGiftCode`), or else to the sender.
    void reportSettled(bool success, void* data = nullptr);
    /// False when nobody waits, or the one who did has gone.
    static bool tellSettleWaiter(bool success, void* data);
    /// A delete whose sender went before its answer came: the claim waits, and whoever waits for it is told so.
    static void giftCodeDeleteDropped();

    CloudCallback m_callback;
    /// Set by a look-up that accepted a code, whose delete is sent next.
    bool m_bGiftCodeClaimed = false;
    /// Requests hold this weakly, and so learn that their sender has gone.
    std::shared_ptr<Networker*> m_ptrSelf = std::make_shared<Networker*>(this);
};

} // namespace vexmoor
