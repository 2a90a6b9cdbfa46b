// The owning reference, and the values that C++ makes.
#pragma once

#include "common/error.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace py {

/// Owns one reference to a Python object; it is null only once moved from or released.
/// Each operation behaves like the Python expression named with it, and throws PythonError where
/// that raises. As in Python, `const` is about the reference and not about the object.
class Object {
 public:
  /// Takes over a new reference from the C API, for which null reports an exception.
  static Object steal(PyObject* object) { return Object(check(object)); }

  /// Adds a reference to a borrowed one.
  static Object borrow(PyObject* object) {
    Py_INCREF(check(object));
    return Object(object);
  }

  /// Like `steal`, for the functions whose null without an exception means "there is none".
  static std::optional<Object> steal_if_any(PyObject* object) {
    if (object == nullptr && PyErr_Occurred() == nullptr) return std::nullopt;
    return steal(object);
  }

  Object(const Object& other) noexcept : object_(other.object_) { Py_XINCREF(object_); }
  Object(Object&& other) noexcept : object_(other.release()) {}
  Object& operator=(Object other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~Object() { Py_XDECREF(object_); }

  [[nodiscard]] PyObject* get() const noexcept { return object_; }

  /// Hands the reference over to the caller.
  [[nodiscard]] PyObject* release() noexcept { return std::exchange(object_, nullptr); }

  /// `self is None`
  bool is_none() const noexcept { return object_ == Py_None; }

  /// `bool(self)`
  bool is_true() const { return check(PyObject_IsTrue(object_)) != 0; }

  /// `self.name`
  Object attr(const Object& name) const { return steal(PyObject_GetAttr(object_, name.get())); }

  /// `self.name = value`
  void set_attr(const Object& name, const Object& value) const {
    check(PyObject_SetAttr(object_, name.get(), value.get()));
  }

  /// `self[key]`
  Object item(const Object& key) const { return steal(PyObject_GetItem(object_, key.get())); }

  /// `self[key] = value`
  void set_item(const Object& key, const Object& value) const {
    check(PyObject_SetItem(object_, key.get(), value.get()));
  }

  /// `key in self`
  bool contains(const Object& key) const {
    return check(PySequence_Contains(object_, key.get())) != 0;
  }

  /// `self(*args)`
  template <class... Args>
  Object operator()(const Args&... args) const {
    return steal(PyObject_CallFunctionObjArgs(object_, args.get()..., nullptr));
  }

  /// `self.name(*args)`, without making a bound method. Unlike Python, this looks the method up
  /// after the arguments are evaluated; where that can be observed, use `attr(name)` first.
  template <class... Args>
  Object call_method(const Object& name, const Args&... args) const {
    return steal(PyObject_CallMethodObjArgs(object_, name.get(), args.get()..., nullptr));
  }

 private:
  explicit Object(PyObject* object) noexcept : object_(object) {}

  PyObject* object_;
};

inline Object none() { return Object::borrow(Py_None); }

inline Object boolean(bool value) { return Object::borrow(value ? Py_True : Py_False); }

inline Object integer(Py_ssize_t value) { return Object::steal(PyLong_FromSsize_t(value)); }

inline Object str(std::string_view utf8) {
  const auto size = static_cast<Py_ssize_t>(utf8.size());
  return Object::steal(PyUnicode_FromStringAndSize(utf8.data(), size));
}

inline Object dict() { return Object::steal(PyDict_New()); }

template <class... Items>
Object tuple(const Items&... items) {
  return Object::steal(PyTuple_Pack(sizeof...(items), items.get()...));
}

inline Object tuple_of(const std::vector<Object>& items) {
  Object result = Object::steal(PyTuple_New(static_cast<Py_ssize_t>(items.size())));
  Py_ssize_t index = 0;
  for (Object item : items) PyTuple_SET_ITEM(result.get(), index++, item.release());
  return result;
}

}  // namespace py
