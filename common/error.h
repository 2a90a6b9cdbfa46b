// How Python's exceptions travel through C++.
#pragma once

#include "common/interpreter.h"

#include <cassert>
#include <exception>
#include <new>
#include <type_traits>

namespace py {

/// Unwinds the C++ stack while the Python exception itself stays pending in the interpreter.
class PythonError : public std::exception {};

/// Passes on a result of the C API, unless it is null or negative, which report an exception.
template <class Result>
Result check(Result result) {
  if constexpr (std::is_pointer_v<Result>) {
    if (result == nullptr) throw PythonError();
  } else {
    if (result < 0) throw PythonError();
  }
  return result;
}

/// Raises `type` with a message in the notation of PyUnicode_FromFormat.
template <class... Args>
[[noreturn]] void raise(PyObject* type, const char* format, Args... args) {
  PyErr_Format(type, format, args...);
  throw PythonError();
}

/// Discards the pending exception if it is a `type`, and otherwise throws it on.
inline void suppress(PyObject* type) {
  if (PyErr_ExceptionMatches(type) == 0) throw PythonError();
  PyErr_Clear();
}

/// The reverse of `check`. Every way from the interpreter into C++ leads through here.
template <class Action>
auto boundary(const Action& action) noexcept -> decltype(action()) {
  try {
    return action();
  } catch (const PythonError&) {
    assert(PyErr_Occurred() != nullptr);
  } catch (const std::bad_alloc&) {
    PyErr_NoMemory();
  } catch (const std::exception& error) {
    PyErr_SetString(PyExc_SystemError, error.what());
  }
  if constexpr (std::is_pointer_v<decltype(action())>) {
    return nullptr;
  } else {
    return -1;
  }
}

}  // namespace py
