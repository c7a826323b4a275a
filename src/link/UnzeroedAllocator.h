#pragma once

#include <memory>
#include <new>
#include <utility>

// An allocator whose containers grow without zeroing (or value-initializing)
// their new elements: for a buffer the caller fills whole anyway, where a
// buffer of megabytes zeroed and then filled touched fresh memory twice on
// the window's thread.
template <class T>
struct UnzeroedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnzeroedAllocator<U>;
    };
    UnzeroedAllocator() = default;
    template <class U>
    UnzeroedAllocator(const UnzeroedAllocator<U>&) noexcept
    {
    }
    template <class U>
    void construct(U* at) noexcept
    {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args)
    {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};
