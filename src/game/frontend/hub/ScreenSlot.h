#pragma once

#include "game/Prelude.h"

namespace vexmoor {

/// The place in which the hub, or a screen, keeps one kind of screen. It only observes: the screen belongs to its
/// parent node, and the slot reads as empty again once the screen has been closed and removed.
class ScreenSlot {
public:
    ScreenSlot() = default;
    ScreenSlot(const ScreenSlot&) = delete;
    ScreenSlot& operator=(const ScreenSlot&) = delete;

    Layer* layer() const;
    /// A screen counts as open for as long as it has a parent, which includes its closing animation.
    bool isOpen() const;
    bool isClosing() const { return m_bClosing && isOpen(); }
    void markClosing() { m_bClosing = true; }

protected:
    void store(Layer* screen);

private:
    WeakPtr<Layer> m_layer;
    bool m_bClosing = false;
};

/// A slot for screens of class `T`, used like a `T*`.
template <class T>
class SlotOf : public ScreenSlot {
public:
    SlotOf& operator=(T* screen)
    {
        store(screen);
        m_ptrScreen = screen;
        return *this;
    }

    T* get() const { return layer() ? m_ptrScreen : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_ptrScreen = nullptr;
};

} // namespace vexmoor
