#include "common/globals.h"

#include "common/literal.h"

namespace py {
namespace {

std::optional<Object> find(const Object& names, const Object& name) {
  PyObject* const value = PyObject_GetItem(names.get(), name.get());
  if (value == nullptr) suppress(PyExc_KeyError);
  return Object::steal_if_any(value);
}

}  // namespace

Object Globals::operator[](const Object& name) const {
  if (auto value = find(dictionary_, name)) return *std::move(value);
  if (auto value = find_builtin(name)) return *std::move(value);
  raise(PyExc_NameError, "name '%U' is not defined", name.get());
}

std::optional<Object> Globals::find_builtin(const Object& name) const {
  const auto builtins = find(dictionary_, "__builtins__"_s);
  if (!builtins) return std::nullopt;
  // The interpreter accepts the module in place of its dictionary.
  return find(PyModule_Check(builtins->get()) ? builtins->attr("__dict__"_s) : *builtins, name);
}

}  // namespace py
