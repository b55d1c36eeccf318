#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// The base of everything that is shared by reference count. An object starts with one reference, which `make()` hands
/// to the frame's release pool: unless a parent or a `RefPtr` has taken it by the end of the frame, it is destroyed.
/// Main thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++references; }
    void release();
    /// Gives up one reference at the end of the frame.
    void autorelease();
    int getReferenceCount() const { return references; }

    static void drainReleasePool();
    static int liveCount();

protected:
    Ref();
    virtual ~Ref();

private:
    template <class T>
    friend class WeakPtr;

    /// Outlives the object for as long as a weak pointer looks at it.
    struct Tombstone {
        int holders = 1;
        bool alive = true;
    };
    Tombstone* watch() const;
    static void unwatch(Tombstone* tombstone);

    int references = 1;
    mutable Tombstone* tombstone = nullptr;
};

/// Two-phase creation: constructs a `T`, calls its public `init(arguments...)` and returns it auto-released, or null
/// when `init` fails. A class's `create` is `return make<Self>(...)`.
template <class T, class... Arguments>
T* make(Arguments&&... arguments)
{
    T* object = new T();
    object->autorelease();
    return object->init(std::forward<Arguments>(arguments)...) ? object : nullptr;
}

/// Keeps its object alive. `T` may be incomplete wherever the pointer is only declared, copied or destroyed.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* target) : object(target), counted(target) { hold(); }
    RefPtr(const RefPtr& other) : object(other.object), counted(other.counted) { hold(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    ~RefPtr()
    {
        if (counted)
            counted->release();
    }
    RefPtr& operator=(RefPtr other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const { return object; }
    void reset() { *this = nullptr; }

private:
    void hold()
    {
        if (counted)
            counted->retain();
    }
    void swap(RefPtr& other) noexcept
    {
        std::swap(object, other.object);
        std::swap(counted, other.counted);
    }

    T* object = nullptr;
    Ref* counted = nullptr;
};

/// Reads as null once its object is being destroyed.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* target) : object(target), tombstone(target ? static_cast<const Ref*>(target)->watch() : nullptr) {}
    WeakPtr(const RefPtr<T>& target) : WeakPtr(target.get()) {}
    WeakPtr(const WeakPtr& other) : object(other.object), tombstone(other.tombstone)
    {
        if (tombstone)
            ++tombstone->holders;
    }
    WeakPtr(WeakPtr&& other) noexcept { swap(other); }
    ~WeakPtr() { Ref::unwatch(tombstone); }
    WeakPtr& operator=(WeakPtr other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return tombstone && tombstone->alive ? object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    void reset() { *this = nullptr; }

private:
    void swap(WeakPtr& other) noexcept
    {
        std::swap(object, other.object);
        std::swap(tombstone, other.tombstone);
    }

    T* object = nullptr;
    Ref::Tombstone* tombstone = nullptr;
};

} // namespace engine
