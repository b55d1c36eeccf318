// When the back end no longer has the player's own rows: its database was lost apart from the save, or the save came
// from another back end. Only its own answer that the row is not there counts: a 404 with its JSON error. Any other
// failure changes nothing, nor does a web server's page for an address that is not a back end's.

#include "game/net/Networker.h"

#include "game/data/Player.h"
#include "game/net/RequestTags.h"

namespace vexmoor {

namespace {

constexpr int HTTP_NOT_FOUND = 404;

bool isOnPlayerRow(const std::string& tag)
{
    return tag == RequestTag::SEND_RESULT || tag == RequestTag::UPDATE_NAME || tag == RequestTag::SEND_SURVIVE_TIME;
}

} // namespace

bool Networker::recoverLostRow(const HttpResponse& response, Node* node)
{
    if (response.status != HTTP_NOT_FOUND || !isBackEndRefusal(response))
        return false;
    Player& player = *Player::getInstance();
    if (response.tag == RequestTag::LOGIN && !player.LoginID.empty()) {
        // A new row for the installation; the sign-in streak goes on from the record's counter.
        player.LoginID.clear();
        removeWaittingPan(node);
        cloudLogin(m_callback, node);
        return true;
    }
    if (isOnPlayerRow(response.tag) && !player.ID.empty()) {
        // The next arena entry registers the player again, with the record's scores. Only the id is stored: the
        // answer may come while a screen has a step of its own half done.
        player.ID.clear();
        player.storeAnswer({.members = {"ID"}});
    }
    return false;
}

} // namespace vexmoor
