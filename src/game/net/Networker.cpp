// What every request shares: sending, the waiting panel, and routing the reply.

#include "game/net/Networker.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/net/CloudConfig.h"
#include "game/net/RequestTags.h"
#include "game/ui/BackkeyInterface.h"
#include "game/ui/Screen.h"
#include "game/util/JSONNode.h"
#include "game/util/Util.h"

#include <map>

namespace vexmoor {

namespace {

constexpr int TIMEOUT_SECONDS = 30;
constexpr int WAITING_PANEL_TAG = 41627, Z_WAITING_PANEL = 268435455;

bool isCount(const std::string& tag)
{
    return tag == RequestTag::GET_SCORE_RANK || tag == RequestTag::GET_SURVIVE_RANK;
}

bool isList(const std::string& tag)
{
    return tag == RequestTag::GET_TOTAL_LIST || tag == RequestTag::GET_WEEKLY_LIST ||
           tag == RequestTag::GET_SURVIVE_LIST;
}

// Picks the address by path first and by tag second. "batch" and "config" are keywords that stand
// for a whole address and are not appended; any other path is glued to its class address as it is,
// so it must be empty, start with "/" for one row, or start with "?" for a query.
std::string urlFor(const std::string& path, const std::string& tag)
{
    if (path == "batch")
        return Networker::Cloud_Url_Batch;
    if (path == "config")
        return Networker::Cloud_Url_Config;
    if (tag == RequestTag::LOGIN)
        return Networker::Cloud_Url_Login + path;
    if (tag == RequestTag::EXCHANGE_GIFT_CODE || tag == RequestTag::DELETE_GIFT_CODE)
        return Networker::Cloud_Url_GiftCode + path;
    return Networker::Cloud_Url_Player + path;
}

} // namespace

std::string Networker::Cloud_Url_Player, Networker::Cloud_Url_Login, Networker::Cloud_Url_GiftCode,
    Networker::Cloud_Url_Config, Networker::Cloud_Url_Batch, Networker::Application_Id, Networker::REST_API_Key;

void CloudConfig::set(const CloudConfig& config)
{
    // Drops trailing slashes, because each path added below starts with its own. For an empty
    // address, or one of slashes alone, the search returns npos, and npos + 1 wraps round to 0,
    // which leaves an empty base.
    const std::string base = config.url.substr(0, config.url.find_last_not_of('/') + 1);
    Networker::Cloud_Url_Player = base + Networker::Player_Batch_Url;
    Networker::Cloud_Url_Login = base + "/1.1/classes/Login";
    Networker::Cloud_Url_GiftCode = base + Networker::GiftCode_Batch_Url;
    Networker::Cloud_Url_Config = base + "/1.1/classes/Config";
    Networker::Cloud_Url_Batch = base + "/1.1/batch";
    Networker::Application_Id = "X-AVOSCloud-Application-Id: " + config.applicationId;
    Networker::REST_API_Key = "X-AVOSCloud-Application-Key: " + config.applicationKey;
}

void Networker::sendCloudCommand(HttpRequest::Method method, const std::string& path, const std::string& body,
                                 const std::string& tag, CloudCallback callback, Node* node,
                                 const std::vector<std::string>& extraHeaders)
{
    BackkeyInterface::s_bBackkeyHandled = true;
    // Replaces the callback of an earlier request of this object; a reply still to come for that
    // one would call the new callback.
    m_callback = std::move(callback);

    HttpRequest request{.method = method,
                        .url = urlFor(path, tag),
                        .headers = {"Content-Type: application/json", Application_Id, REST_API_Key},
                        .body = body,
                        .tag = tag,
                        .connectTimeout = TIMEOUT_SECONDS,
                        .readTimeout = TIMEOUT_SECONDS};
    // The completion may run after the sender or the node has been destroyed, so it holds both
    // weakly. A weak pointer is null both for a node that has gone and for one that was never
    // given; `hadNode` tells the two apart, so that a request without a node still gets its reply.
    const auto completion = [sender = std::weak_ptr(m_ptrSelf), panelNode = WeakPtr<Node>(node),
                             hadNode = node != nullptr](const HttpResponse& response) {
        // Released before anything else, so that a dropped reply frees the back key too, and so
        // that a callback which sends the next request can block it again without this line
        // undoing that.
        BackkeyInterface::s_bBackkeyHandled = false;
        if (const auto self = sender.lock(); self && (panelNode || !hadNode)) {
            (*self)->onHttpRequestCompleted(response, panelNode);
            return;
        }
        // The sender may have gone while the node lives on, and its panel would then cover it for
        // good.
        removeWaittingPan(panelNode);
        if (response.tag == RequestTag::DELETE_GIFT_CODE)
            giftCodeDeleteDropped();
    };
    request.headers.insert(request.headers.end(), extraHeaders.begin(), extraHeaders.end());
    HttpClient::send(std::move(request), completion);

    if (!isList(tag))
        createWaittingPan(node);
}

void Networker::onHttpRequestCompleted(const HttpResponse& response, Node* node)
{
    // A strong reference, because a callback may take the node out of the scene before the panel
    // is removed from it below.
    const RefPtr<Node> panelNode = node;
    // Comes before any reporting: when the request has been sent again, the callback must wait for
    // the second reply and not hear of the first.
    if (recoverLostRow(response, panelNode))
        return;
    // A delete that may not have been carried out is no answer: its claim waits, and the delete is sent again.
    const bool carriedOut = response.tag != RequestTag::DELETE_GIFT_CODE || isDeleteCarriedOut(response);
    // Decoding stands last in the chain because it is not a mere test: it runs the tag's handler,
    // which may change the record and call the callback. A failed response or a delete not carried
    // out must stop short of it.
    const bool answered = response.succeeded() && carriedOut && decodeResponseData(response.body, response.tag);
    // Clears the flag as it reads it, so that one accepted look-up starts one delete. The
    // look-up's panel comes down first, since the delete is a request of its own, and the callback
    // is handed on to it.
    if (answered && std::exchange(m_bGiftCodeClaimed, false)) {
        removeWaittingPan(panelNode);
        settleGiftCode(m_callback, panelNode);
        return;
    }
    // Only failures are reported from here; after a decoded reply, reporting is the handler's
    // part.
    if (!answered && response.tag == RequestTag::DELETE_GIFT_CODE)
        giftCodeDeleteFailed(response);
    else if (!answered)
        report(false);
    // A count's caller follows it with a request for the list, whose end takes the panel down.
    if (!answered || !isCount(response.tag))
        removeWaittingPan(panelNode);
}

bool Networker::decodeResponseData(const std::string& body, const std::string& tag)
{
    using namespace RequestTag;
    static const std::map<std::string_view, void (Networker::*)(const JSONNode&)> HANDLERS{
        {CREATE_PLAYER, &Networker::handleCreatePlayer},
        {GET_ENEMY, &Networker::handleGetPvPEnemyFromCloud},
        {SEND_RESULT, &Networker::handleSendPvPResult},
        {UPDATE_NAME, &Networker::handleUpdateName},
        {SEND_SURVIVE_TIME, &Networker::handleSendSurviveTime},
        {GET_PARAMETERS, &Networker::handleGetCloudParam},
        {GET_SCORE_RANK, &Networker::handleGetPvPRank},
        {GET_SURVIVE_RANK, &Networker::handleGetSurviveRank},
        {GET_TOTAL_LIST, &Networker::handleGetTotalRankList},
        {GET_WEEKLY_LIST, &Networker::handleGetWeeklyRankList},
        {GET_SURVIVE_LIST, &Networker::handleGetSurviveRankList},
        {LOGIN, &Networker::handleCloudLogin},
        {EXCHANGE_GIFT_CODE, &Networker::handleExchangeGiftCode},
        {DELETE_GIFT_CODE, &Networker::handleDeleteGiftCode},
    };
    // A tag without an entry counts as answered with its body unread, and nothing calls its
    // callback. A new kind of request that expects one therefore needs a handler in the map above.
    const auto handler = HANDLERS.find(tag);
    if (handler == HANDLERS.end())
        return true;
    // A Wi-Fi portal answers every request with its own page and a status of 200.
    const JSONNode reply = JSONNode::parse(body);
    if (reply.isNull())
        return false;
    (this->*handler->second)(reply);
    return true;
}

bool Networker::isBackEndRefusal(const HttpResponse& response)
{
    // The back end writes each refusal as {"code": its status, "error": why}. A gateway or a proxy writes errors of
    // its own shape, and may have passed the request on before it gave up; a server error tells nothing of what was
    // done, whoever wrote it.
    constexpr int FIRST_CLIENT_ERROR = 400, FIRST_SERVER_ERROR = 500;
    if (response.status < FIRST_CLIENT_ERROR || response.status >= FIRST_SERVER_ERROR)
        return false;
    const JSONNode reply = JSONNode::parse(response.body);
    const std::optional<JSONNode> error = reply.find("error");
    // The body is rebuilt from the status and the error text and compared in written form. With
    // status 404, a body whose code is 404 and which holds just the two members matches; another
    // code or a further member makes it no refusal.
    return error &&
           reply.write() == JSONNode::object({{"code", response.status}, {"error", error->asString()}}).write();
}

void Networker::report(bool success, void* data)
{
    // A copy, because a callback often sends the next request and so replaces itself.
    if (const CloudCallback callback = m_callback)
        callback(success, data);
}

std::string Networker::rowPath(const std::string& objectId)
{
    // The dots are replaced after encoding, since `EncodeURL` leaves them alone. In the other
    // order it would encode the new percent signs, and "%2E" would become "%252E".
    std::string segment = EncodeURL(objectId);
    Util::StringReplace(segment, ".", "%2E"); // ".." would lead out of the class
    return "/" + segment;
}

// Joins parts that are already encoded: "a=1" and "b=2" give "?a=1&&b=2", and an empty list gives
// an empty path.
std::string Networker::queryPath(std::initializer_list<std::string> parameters)
{
    std::string path;
    for (const std::string& parameter : parameters)
        path += (path.empty() ? "?" : "&&") + parameter;
    return path;
}

std::string Networker::where(const JSONNode& condition)
{
    // The JSON is full of quotes and braces, and its strings may hold "&", which would end the
    // parameter early if it were not encoded.
    return "where=" + EncodeURL(condition.write());
}

std::string Networker::EncodeURL(const std::string& text)
{
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        // Where `char` is signed, the byte 0xE4 reads as -28, whose division by 16 gives no valid
        // digit. As an unsigned 228 it gives 14 and 4, hence "%E4". A character of several bytes
        // is encoded byte by byte.
        const auto byte = static_cast<unsigned char>(c);
        if (UNRESERVED.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += {'%', Dec2HexChar(byte / 16), Dec2HexChar(byte % 16)};
    }
    return encoded;
}

char Networker::Dec2HexChar(short digit)
{
    // Anything outside 0 to 15 gives a NUL character and not a digit.
    return digit >= 0 && digit < 16 ? "0123456789ABCDEF"[digit] : '\0';
}

void Networker::createWaittingPan(Node* node)
{
    constexpr std::uint8_t DIM_OPACITY = 120;
    constexpr Size PANEL_SIZE{300, 88};
    if (!node)
        return;

    const Size visible = visibleSize();
    LayerColor* dim = LayerColor::create(withAlpha(Color::BLACK, DIM_OPACITY), visible * 2);
    // The layer is a child of the node and moves with it; the negated position brings its origin
    // back to that of the node's parent, so that the panel is centred on the screen and not on the
    // node.
    dim->setPosition(-node->getPosition());
    Screen::addTouchShield(dim, visible);
    // The tag is the only link to the panel: `removeWaittingPan` finds it by this number, so no
    // pointer has to be kept between request and reply.
    node->addChild(dim, Z_WAITING_PANEL, WAITING_PANEL_TAG);

    Node* panel = Screen::createPanel(PANEL_SIZE);
    panel->setPosition(visible.center());
    dim->addChild(panel);

    Sprite* spinner = Sprite::create("net_connection_bar.png");
    spinner->setPosition(50, PANEL_SIZE.height / 2);
    // Three steps of 120 degrees at 0.2 seconds each make one turn in 0.6 seconds.
    spinner->runAction(act::repeatForever(act::rotateBy(0.2f, 120)));
    panel->addChild(spinner, 1);

    Label* label = Screen::createLabel(L"正在连接网络...", 26);
    label->setAnchorPoint(Anchor::LEFT);
    label->setPosition(80, PANEL_SIZE.height / 2);
    panel->addChild(label, 1);
}

void Networker::removeWaittingPan(Node* node)
{
    if (node)
        node->removeChildByTag(WAITING_PANEL_TAG);
}

} // namespace vexmoor
