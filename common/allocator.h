// The interpreter's memory for C++ containers.
#pragma once

#include "common/interpreter.h"

#include <cstddef>
#include <new>

namespace py {

/// Python's allocator is made for small, short-lived blocks, and tracemalloc sees it. The GIL must
/// be held.
template <class T>
struct Allocator {
  using value_type = T;

  Allocator() = default;
  template <class Other>
  explicit Allocator(const Allocator<Other>& /*other*/) noexcept {}

  T* allocate(std::size_t count) {
    T* const block = PyMem_New(T, count);
    if (block == nullptr) throw std::bad_alloc();
    return block;
  }
  void deallocate(T* block, std::size_t /*count*/) noexcept { PyMem_Free(block); }

  bool operator==(const Allocator& /*other*/) const noexcept { return true; }
  bool operator!=(const Allocator& /*other*/) const noexcept { return false; }
};

}  // namespace py
