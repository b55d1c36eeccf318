/*
 * Builds a toast, fades it in and out and takes it off its parent at the end. A static flag is the
 * one slot for toasts: create refuses while it is taken, init takes it, and freeSlot gives it back
 * when the toast leaves the scene or is destroyed.
 */
#include "game/ui/ToastLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/ui/Screen.h"

#include <utility>

namespace vexmoor {

namespace {

enum ZOrder { Z_BACKGROUND, Z_CONTENT };

constexpr int FONT_SIZE = 30;
constexpr float FADE_SECONDS = 0.5f, HOLD_SECONDS = 1;

} // namespace

ToastLayer* ToastLayer::create(std::wstring_view text)
{
    return s_isShowingToastLayer ? nullptr : make<ToastLayer>(TEXT_TOAST, text, nullptr);
}

ToastLayer* ToastLayer::create(Node* content)
{
    return s_isShowingToastLayer ? nullptr : make<ToastLayer>(NODE_TOAST, L"", content);
}

bool ToastLayer::init(ToastLayerType type, std::wstring_view text, Node* content)
{
    s_isShowingToastLayer = m_bHoldsSlot = true;
    m_eToastType = type;
    m_wstrContent = text;
    m_ptrContentNode = content;
    if (type == TEXT_TOAST)
        createContentLabel();
    else
        createContentNode();
    showAction();
    return true;
}

ToastLayer::~ToastLayer()
{
    freeSlot(); // a toast that never reached the scene has no exit
}

void ToastLayer::onExit()
{
    Layer::onExit();
    freeSlot();
}

void ToastLayer::freeSlot()
{
    // The exchange lets each toast free the slot once. Its destructor may run after onExit, when a
    // newer toast already holds the slot, and must not clear the flag then.
    if (std::exchange(m_bHoldsSlot, false))
        s_isShowingToastLayer = false;
}

void ToastLayer::createContentLabel()
{
    m_ptrLabel = Screen::createLabel(m_wstrContent, FONT_SIZE);
    addChild(m_ptrLabel, Z_CONTENT);
    const Size text = m_ptrLabel->getContentSize();
    createBackground({text.width * 1.2f, text.height * 2.2f});
}

void ToastLayer::createContentNode()
{
    // The fade acts on this node alone, so its children have to take over its opacity to fade with
    // it.
    m_ptrContentNode->setCascadeOpacityEnabled(true);
    addChild(m_ptrContentNode, Z_CONTENT);
    createBackground(m_ptrContentNode->getContentSize() * 1.1f);
}

void ToastLayer::createBackground(Size size)
{
    m_ptrBackground = Screen::createPanel(size);
    addChild(m_ptrBackground, Z_BACKGROUND);
}

void ToastLayer::showAction()
{
    const auto fadeInAndOut = [](Node* node) {
        node->setOpacity(0);
        return act::sequence({act::fadeIn(FADE_SECONDS), act::delay(HOLD_SECONDS), act::fadeOut(FADE_SECONDS)});
    };
    Node* content = m_eToastType == TEXT_TOAST ? m_ptrLabel : m_ptrContentNode;
    m_ptrBackground->runAction(fadeInAndOut(m_ptrBackground));
    // The removal comes last in the content's sequence, after 0.5 + 1 + 0.5 = 2 seconds, when the
    // background's equally long fade is through as well.
    content->runAction(act::sequence({fadeInAndOut(content), act::call([this] { removeFromParent(); })}));
}

} // namespace vexmoor
