/*
 * Runs one dialog from opening to removal. On entering, it asks its parent for the body and puts
 * it where the layout's hidden label stands. Both buttons and the back key lead to `answer`, which
 * plays a sound, calls the parent's reaction and hides the dialog; the removal follows a moment
 * later. The parent is called only while `m_ptrParentLife` is still set.
 */
#include "game/ui/PopDialogLayer.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "game/ui/BackkeyInterface.h"
#include "game/ui/PopDialogContentFactory.h"
#include "game/ui/Screen.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

namespace vexmoor {

namespace {

enum ZOrder { Z_FRAME = 1, Z_BODY };

constexpr float LONE_BUTTON_SHIFT = -100;
constexpr Vec2 BODY_OFFSET{0, -20};
constexpr float REMOVAL_DELAY = 0.05f;

const char* okSound(int kind)
{
    using enum PopDialogContentFactory::PopDialogType;
    if (kind == BUY_STAMINA)
        return Sounds::ADD_MONEY;
    // `SELL_CARD` is 15 and lies between the two ranges, so it keeps the ordinary click;
    // `PRIME_TEAM_LEVEL` is 32, far from its kin, and needs a test of its own.
    const bool missionReward = (kind >= DAILY_NORMAL_STAGES && kind <= DAILY_LOGIN_DIAMONDS) ||
                               (kind >= PRIME_NORMAL_STAGE && kind <= PRIME_KILL_ENEMIES) || kind == PRIME_TEAM_LEVEL;
    return missionReward ? Sounds::MISSION_OK_CLICK : Sounds::BUTTON_CLICK;
}

} // namespace

bool PopDialogLayer::init(Node* parentNode, PopDialogParent* parent, PopDialogType type)
{
    m_ptrParentNode = parentNode;
    m_ptrParent = parent;
    Ref* parentObject = dynamic_cast<Ref*>(parent);
    // A parent that is not a `Ref` cannot be watched. The dialog then watches itself, the check
    // always passes, and such a parent must outlive the dialog.
    m_ptrParentLife = parentObject ? parentObject : this;
    m_eType = type;
    Screen::onBackKey(this, [this] { onKeyReleased(KeyCode::Back); });
    initWidgets();
    return true;
}

void PopDialogLayer::initWidgets()
{
    Widget* root = Screen::loadLayout(this, "UI/MainMenu/PopDialog/PopDialog_1.ExportJson", Z_FRAME);
    m_ptrOkButton = Screen::bind(root, "Button_ok", this, &PopDialogLayer::okButtonClicked);
    m_ptrCancelButton = Screen::bind(root, "Button_cancel", this, &PopDialogLayer::cancelButtonClicked);
    m_ptrContentLabel = Screen::find(root, "Label_content");
    m_ptrContentLabel->setVisible(false);
    if (m_eType == PopDialogType::OkOnly) {
        m_ptrCancelButton->setVisible(false);
        m_ptrOkButton->setPositionX(m_ptrOkButton->getPositionX() + LONE_BUTTON_SHIFT);
    }
}

void PopDialogLayer::onEnter()
{
    Layer::onEnter();
    initContent();
}

void PopDialogLayer::initContent()
{
    Node* body = m_ptrParentLife ? m_ptrParent->createPopDialogContent() : nullptr;
    if (!body)
        return;
    // Not by way of world space: the parent may be in the middle of popping in, scaled to almost nothing.
    Vec2 position = m_ptrContentLabel->getPosition();
    // Applies the transform of each holder in turn until the position is in this layer's
    // coordinates. The label must be a descendant of this layer, or the walk would run past the
    // top of the tree.
    for (const Node* holder = m_ptrContentLabel->getParent(); holder != this; holder = holder->getParent())
        position = holder->getNodeToParentTransform().apply(position);
    body->setPosition(position + BODY_OFFSET);
    addChild(body, Z_BODY);
    // Without a body this stays 0, which `okSound` answers with the ordinary click.
    m_nContentType = body->getTag();
}

void PopDialogLayer::onExitTransitionDidStart()
{
    Layer::onExitTransitionDidStart();
    BackkeyInterface::s_bBackkeyHandled = false;
}

void PopDialogLayer::okButtonClicked(Ref* /*sender*/, TouchEventType type)
{
    if (type == TouchEventType::Ended)
        answer(okSound(m_nContentType), &PopDialogParent::popDialogOkButtonClicked);
}

void PopDialogLayer::cancelButtonClicked(Ref* /*sender*/, TouchEventType type)
{
    if (type == TouchEventType::Ended)
        answer(Sounds::BACK_CLICK, &PopDialogParent::popDialogCancelButtonClicked);
}

void PopDialogLayer::onKeyReleased(KeyCode key)
{
    if (!BackkeyInterface::isBackKey(key))
        return;
    // A `BackkeyInterface` screen that hears the same press afterwards sees the flag and ignores
    // it.
    BackkeyInterface::s_bBackkeyHandled = true;
    cancelButtonClicked(nullptr, TouchEventType::Ended);
}

void PopDialogLayer::answer(const char* sound, void (PopDialogParent::*reaction)())
{
    // A dialog is answered once, whatever arrives in the moment between hiding and removal.
    if (!isVisible())
        return;
    Util::playSound(sound);
    if (m_ptrParentLife)
        (m_ptrParent->*reaction)();
    hide();
}

void PopDialogLayer::hide()
{
    // Invisibility is also the mark by which `answer` turns away further presses until the delayed
    // action removes the dialog.
    setVisible(false);
    runAction(
        act::sequence({act::delay(REMOVAL_DELAY), act::call([this] { Util::hidePopDialog(this, m_ptrParentNode); })}));
}

} // namespace vexmoor
