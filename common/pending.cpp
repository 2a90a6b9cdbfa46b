#include "common/pending.h"

namespace py {

Object take_exception() {
  PyObject* type = nullptr;
  PyObject* value = nullptr;
  PyObject* traceback = nullptr;
  PyErr_Fetch(&type, &value, &traceback);
  PyErr_NormalizeException(&type, &value, &traceback);
  if (traceback != nullptr) PyException_SetTraceback(value, traceback);
  Py_XDECREF(type);
  Py_XDECREF(traceback);
  return Object::steal(value);
}

void raise_in_context(const Object& exception, Object context) {
  PyException_SetContext(exception.get(), context.release());
  // Not PyErr_SetObject: that replaces the context with whatever our caller may be handling.
  PyErr_Restore(PyObject_Type(exception.get()), Object(exception).release(), nullptr);
  throw PythonError();
}

}  // namespace py
