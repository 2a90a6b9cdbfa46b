// The Python C API, and the only place that spells the interpreter's private names.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

static_assert(PY_MAJOR_VERSION == 3 && PY_MINOR_VERSION == 8, "written for CPython 3.8");
static_assert(SIZEOF_VOID_P == sizeof(void*), "Python's headers assume another pointer size");

namespace py {

/// The name under which the extension module now being loaded was asked for, or null.
inline const char* package_context() { return _Py_PackageContext; }

/// Calls a function object the ordinary way: binds the arguments and runs its bytecode.
inline PyObject* interpret_call(PyObject* function, PyObject* const* args, size_t nargsf,
                                PyObject* kwnames) {
  return _PyFunction_Vectorcall(function, args, nargsf, kwnames);
}

}  // namespace py
