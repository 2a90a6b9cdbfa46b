#include "common/imports.h"

#include "common/literal.h"
#include "common/operators.h"

namespace py {
namespace {

/// For the lookups that only serve an error message, and must not replace it when they fail.
std::optional<Object> quietly(PyObject* result) {
  if (result == nullptr) PyErr_Clear();
  return Object::steal_if_any(result);
}

std::optional<Object> name_of(const Object& module) {
  auto name = quietly(PyObject_GetAttrString(module.get(), "__name__"));
  return name && PyUnicode_Check(name->get()) ? name : std::nullopt;
}

bool is_initializing(const Object& module) {
  try {
    return module.attr("__spec__"_s).attr("_initializing"_s).is_true();
  } catch (const PythonError&) {
    PyErr_Clear();
    return false;
  }
}

[[noreturn]] void raise_cannot_import(const Object& name, const Object& module,
                                      const std::optional<Object>& module_name) {
  const auto file = quietly(PyModule_GetFilenameObject(module.get()));
  const char* const format = file && is_initializing(module)
                                 ? "cannot import name %R from partially initialized module %R "
                                   "(most likely due to a circular import) (%S)"
                                 : "cannot import name %R from %R (%S)";
  const Object message = Object::steal(PyUnicode_FromFormat(
      format, name.get(), module_name.value_or("<unknown module name>"_s).get(),
      file.value_or("unknown location"_s).get()));
  PyErr_SetImportError(message.get(), module_name.value_or(none()).get(),
                       file.value_or(none()).get());
  throw PythonError();
}

}  // namespace

Object import_module(const Globals& globals, const Object& name, const Object& fromlist) {
  const auto import = globals.find_builtin("__import__"_s);
  if (!import) raise(PyExc_ImportError, "__import__ not found");
  return (*import)(name, globals.dictionary(), /*locals*/ none(), fromlist, /*level*/ integer(0));
}

Object import_name(const Object& module, const Object& name) {
  if (auto value = find_attr(module, name)) return *std::move(value);

  // In a circular import, a submodule is in sys.modules before its package has it as an attribute.
  const auto module_name = name_of(module);
  if (module_name) {
    const Object full_name =
        Object::steal(PyUnicode_FromFormat("%U.%U", module_name->get(), name.get()));
    if (auto submodule = Object::steal_if_any(PyImport_GetModule(full_name.get()))) {
      return *std::move(submodule);
    }
  }
  raise_cannot_import(name, module, module_name);
}

}  // namespace py
