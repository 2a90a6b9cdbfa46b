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

void reraise(Object exception) {
  PyObject* const value = exception.release();
  // Not PyErr_SetObject: that replaces the context with whatever our caller may be handling.
  PyErr_Restore(PyObject_Type(value), value, PyException_GetTraceback(value));
  throw PythonError();
}

}  // namespace py
