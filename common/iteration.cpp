#include "common/iteration.h"

namespace py::detail {

Object exactly(Py_ssize_t count, const Object& iterable) {
  PyObject* const source = iterable.get();
  if (PyTuple_CheckExact(source) && PyTuple_GET_SIZE(source) == count) return iterable;

  if (Py_TYPE(source)->tp_iter == nullptr && PySequence_Check(source) == 0) {
    raise(PyExc_TypeError, "cannot unpack non-iterable %.200s object", Py_TYPE(source)->tp_name);
  }
  std::vector<Object> items;
  Py_ssize_t found = 0;
  for (const Object& item : Each(iterable)) {
    if (++found > count) raise(PyExc_ValueError, "too many values to unpack (expected %zd)", count);
    items.push_back(item);
  }
  if (found < count) {
    raise(PyExc_ValueError, "not enough values to unpack (expected %zd, got %zd)", count, found);
  }
  return tuple_of(items);
}

}  // namespace py::detail
