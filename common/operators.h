// Python's operators and built-in functions, with the interpreter's results and errors.
#pragma once

#include "common/object.h"

namespace py {

/// The truth of a comparison; `operation` is one of Py_EQ, Py_NE and so on.
inline bool compare(const Object& left, int operation, const Object& right) {
  // Not PyObject_RichCompareBool: that skips the comparison for identical objects.
  return Object::steal(PyObject_RichCompare(left.get(), right.get(), operation)).is_true();
}

inline bool operator==(const Object& left, const Object& right) {
  return compare(left, Py_EQ, right);
}

inline bool operator!=(const Object& left, const Object& right) {
  return compare(left, Py_NE, right);
}

inline bool operator>(const Object& left, const Object& right) {
  return compare(left, Py_GT, right);
}

inline Object operator+(const Object& left, const Object& right) {
  return Object::steal(PyNumber_Add(left.get(), right.get()));
}

inline Object operator-(const Object& left, const Object& right) {
  return Object::steal(PyNumber_Subtract(left.get(), right.get()));
}

inline Object operator/(const Object& left, const Object& right) {
  return Object::steal(PyNumber_TrueDivide(left.get(), right.get()));
}

/// `str(value)`
inline Object to_str(const Object& value) { return Object::steal(PyObject_Str(value.get())); }

/// `int(value)`
inline Object to_int(const Object& value) { return Object::steal(PyNumber_Long(value.get())); }

/// The bound of `range(value)`, clipped to what a loop can ever reach.
inline Py_ssize_t to_index(const Object& value) {
  const Py_ssize_t index = PyNumber_AsSsize_t(value.get(), nullptr);
  if (index == -1 && PyErr_Occurred() != nullptr) throw PythonError();
  return index;
}

/// `len(value)`
inline Py_ssize_t len(const Object& value) { return check(PyObject_Length(value.get())); }

/// `getattr(object, name)`, for a `name` that may be anything.
inline Object getattr(const Object& object, const Object& name) {
  if (!PyUnicode_Check(name.get())) {
    raise(PyExc_TypeError, "getattr(): attribute name must be string");
  }
  return object.attr(name);
}

/// `object.name`, or nothing where that raises AttributeError.
inline std::optional<Object> find_attr(const Object& object, const Object& name) {
  PyObject* const value = PyObject_GetAttr(object.get(), name.get());
  if (value == nullptr) suppress(PyExc_AttributeError);
  return Object::steal_if_any(value);
}

}  // namespace py
