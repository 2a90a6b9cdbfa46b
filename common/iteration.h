// Python's `for` loop and unpacking assignment.
#pragma once

#include "common/object.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace py {

/// `for item in iterable` is written `for (const Object& item : Each(iterable))`.
class Each {
 public:
  struct End {};

  class Cursor {
   public:
    explicit Cursor(Object iterator) : iterator_(std::move(iterator)) { ++*this; }

    const Object& operator*() const { return item_.value(); }
    bool operator!=(End /*end*/) const { return item_.has_value(); }
    void operator++() {
      item_.reset();  // First, so that a dictionary's iterator can use its pair again.
      item_ = Object::steal_if_any(PyIter_Next(iterator_.get()));
    }

   private:
    Object iterator_;
    std::optional<Object> item_;
  };

  explicit Each(Object iterable) : iterable_(std::move(iterable)) {}

  Cursor begin() const { return Cursor(Object::steal(PyObject_GetIter(iterable_.get()))); }
  static End end() { return {}; }

 private:
  Object iterable_;
};

namespace detail {

/// A tuple of the `count` items of `iterable`; raises if it has any other number.
Object exactly(Py_ssize_t count, const Object& iterable);

template <std::size_t... indices>
auto items_of(const Object& tuple, std::index_sequence<indices...> /*all*/) {
  return std::array{Object::borrow(PyTuple_GET_ITEM(tuple.get(), indices))...};
}

}  // namespace detail

/// `a, b = iterable` is written `const auto [a, b] = unpack<2>(iterable)`.
template <std::size_t count>
std::array<Object, count> unpack(const Object& iterable) {
  return detail::items_of(detail::exactly(count, iterable), std::make_index_sequence<count>());
}

}  // namespace py
