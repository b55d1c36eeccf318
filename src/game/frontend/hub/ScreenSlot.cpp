/*
 * Tells a stored screen that has no parent yet, which is still returned, from one marked closing
 * and since detached, which reads as null.
 */
#include "game/frontend/hub/ScreenSlot.h"

#include "engine/scene/Layer.h"

namespace vexmoor {

Layer* ScreenSlot::layer() const
{
    return m_bClosing && !isOpen() ? nullptr : m_layer.get();
}

bool ScreenSlot::isOpen() const
{
    return m_layer && m_layer->getParent();
}

void ScreenSlot::store(Layer* screen)
{
    m_layer = screen;
    m_bClosing = false;
}

} // namespace vexmoor
