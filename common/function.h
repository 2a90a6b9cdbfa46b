// Real Python function objects whose bodies are C++.
#pragma once

#include "common/globals.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace py {

/// What a `def` statement says about a function, apart from its body.
struct Declaration {
  const char* name;
  const char* parameters;  ///< Plain names, separated by commas.
  std::vector<std::pair<const char*, Object>> annotations{};
  const char* doc = nullptr;
};

namespace detail {

/// The two ways in which the interpreter enters one body.
struct Entrances {
  PyMethodDef forwarded;  ///< From the function's bytecode, with the globals as `self`.
  vectorcallfunc direct;  ///< From the function's call slot, saving the frame.
};

template <class... Parameters>
constexpr Py_ssize_t arity(Object (* /*body*/)(const Globals&, Parameters...)) {
  return sizeof...(Parameters);
}

template <auto body, std::size_t... indices>
Object apply(PyObject* globals, PyObject* const* args, std::index_sequence<indices...> /*all*/) {
  return body(Globals(Object::borrow(globals)), Object::borrow(args[indices])...);
}

template <auto body>
PyObject* enter(PyObject* globals, PyObject* const* args, Py_ssize_t count) noexcept {
  // Without a frame, nothing else would notice bodies that call each other without end.
  if (Py_EnterRecursiveCall("") != 0) return nullptr;
  PyObject* const result = boundary([&] {
    // Only a caller who has taken this entrance out of the function's closure can get it wrong.
    if (count != arity(body)) raise(PyExc_TypeError, "wrong number of arguments");
    return apply<body>(globals, args, std::make_index_sequence<arity(body)>()).release();
  });
  Py_LeaveRecursiveCall();
  return result;
}

template <auto body>
PyObject* enter_directly(PyObject* function, PyObject* const* args, std::size_t nargsf,
                         PyObject* kwnames) noexcept {
  const Py_ssize_t count = PyVectorcall_NARGS(nargsf);
  if (kwnames != nullptr || count != arity(body)) {
    return interpret_call(function, args, nargsf, kwnames);
  }
  return enter<body>(PyFunction_GET_GLOBALS(function), args, count);
}

Object make_function(const Globals& globals, const std::string& qualifier,
                     const Declaration& declaration, Entrances& entrances);

}  // namespace detail

/// A function of the module that `globals` belong to, with `qualifier` before its qualified name.
/// `body` takes the globals, then one `const Object&` for each parameter, and returns an Object.
/// Positional calls go straight to `body`, even if someone replaces the function's `__code__`.
template <auto body>
Object make_function(const Globals& globals, const std::string& qualifier,
                     const Declaration& declaration) {
  // The C API takes every calling convention as a PyCFunction; this detour says that we mean it.
  const auto fast_call = reinterpret_cast<void (*)()>(&detail::enter<body>);
  static detail::Entrances entrances{
      {"body", reinterpret_cast<PyCFunction>(fast_call), METH_FASTCALL, nullptr},
      &detail::enter_directly<body>};
  return detail::make_function(globals, qualifier, declaration, entrances);
}

}  // namespace py
