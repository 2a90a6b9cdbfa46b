#include "common/file_guard.h"

#include "common/literal.h"
#include "common/operators.h"

#include <array>

namespace py {
namespace {

Object module_type() { return Object::borrow(reinterpret_cast<PyObject*>(&PyModule_Type)); }

int restore_file_and_set_attr(PyObject* self, PyObject* name, PyObject* value) noexcept {
  // A deletion is not the assignment that the guard waits for.
  if (value == nullptr) return PyObject_GenericSetAttr(self, name, value);

  return boundary([&] {
    const Object module = Object::borrow(self);
    const Object file = Object::steal(PyObject_Type(self)).attr("__file__"_s);
    check(PyObject_GenericSetAttr(self, "__class__"_s.get(), module_type().get()));
    module.set_attr("__file__"_s, file);
    return Object::borrow(name) == "__spec__"_s ? 0 : PyObject_SetAttr(self, name, value);
  });
}

}  // namespace

// The guard is a subtype that only this module has, and only until its first assignment.
void guard_file(const Object& module, const Object& file) {
  std::array<PyType_Slot, 2> slots{
      {{Py_tp_setattro, reinterpret_cast<void*>(&restore_file_and_set_attr)}, {}}};
  PyType_Spec spec{"builtins.module", 0, 0, Py_TPFLAGS_DEFAULT, slots.data()};
  const Object guard = Object::steal(PyType_FromSpecWithBases(&spec, tuple(module_type()).get()));
  guard.set_attr("__file__"_s, file);
  module.set_attr("__class__"_s, guard);
}

}  // namespace py
