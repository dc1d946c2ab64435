#pragma once

// Replaces the global operator new/delete with versions that count allocations, so a benchmark can
// report heap allocations per frame or per tap. Include it in exactly one file of a benchmark program
// (each program here is one file).

#include <atomic>
#include <cstdlib>
#include <new>

namespace Quorlan::Tapstride::Bench {
inline std::atomic<long long> allocations{0};

/// Allocations made by this process so far.
inline long long AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}
} // namespace Quorlan::Tapstride::Bench

// The replacements pair malloc with free; GCC cannot see that and warns about its own operators.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    Quorlan::Tapstride::Bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
#pragma GCC diagnostic pop
