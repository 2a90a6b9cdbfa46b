#include "common/startup.h"

#include "common/file_guard.h"
#include "common/literal.h"
#include "common/pending.h"
#include "common/platform.h"

#include <string>
#include <unordered_map>

namespace py {
namespace {

/// There is one definition for each name under which the library is imported, since that is where
/// the interpreter keeps its copy of the module's dictionary for a repeated import.
PyModuleDef& definition_for(const std::string& full_name) {
  // Never destroyed: the interpreter points into it until the process ends.
  static auto& definitions = *new std::unordered_map<std::string, PyModuleDef>;

  const auto [entry, is_new] = definitions.try_emplace(full_name);
  auto& [name, definition] = *entry;
  if (is_new) {
    definition.m_base = PyModuleDef_HEAD_INIT;
    definition.m_name = name.c_str();
    definition.m_size = -1;
  }
  return definition;
}

Object source_file(const char* bare_name) {
  const std::string& library = library_file();
  const std::string directory = library.substr(0, library.rfind(path_separator));
  return str(directory + path_separator + bare_name + ".py");
}

/// importlib's two bootstrap modules are always loaded, under their frozen names. Getting them so
/// runs no code, and a hook on `__import__` sees only the module's own import statements.
Object frozen_module(const char* name) {
  return Object::steal(PyImport_ImportModuleLevel(name, nullptr, nullptr, nullptr, 0));
}

void set_standard_attributes(const Scope& scope, const Object& module, const std::string& full_name,
                             const Object& file) {
  if (const auto dot = full_name.rfind('.'); dot != std::string::npos) {
    scope.bind("__package__", str(full_name.substr(0, dot)));
  }
  if (!scope.globals().dictionary().contains("__builtins__"_s)) {
    scope.bind("__builtins__", Object::borrow(PyImport_AddModule("builtins")).attr("__dict__"_s));
  }

  const Object loader = frozen_module("_frozen_importlib_external").attr("ExtensionFileLoader"_s);
  scope.bind("__loader__", loader(str(full_name), str(library_file())));
  const Object spec = frozen_module("_frozen_importlib").call_method("_spec_from_module"_s, module);
  spec.set_attr("_initializing"_s, boolean(true));
  scope.bind("__spec__", spec);

  scope.bind("__doc__", none());
  scope.bind("__file__", file);
  scope.globals()["__spec__"_s].set_attr("origin"_s, file);
  scope.globals()["__spec__"_s].set_attr("has_location"_s, boolean(true));
  scope.bind("__cached__", none());
}

/// Takes a module out of `sys.modules` if it can, and throws the pending exception on.
[[noreturn]] void withdraw(const Globals& globals) {
  const Object failure = take_exception();
  try {
    const Object name = globals.dictionary().item("__name__"_s);
    check(PyObject_DelItem(PyImport_GetModuleDict(), name.get()));
  } catch (const PythonError&) {
    PyErr_Clear();
  }
  reraise(failure);
}

}  // namespace

PyObject* start_module(const char* bare_name, Scope::Statements statements) noexcept {
  return boundary([&] {
    const std::string full_name = package_context() != nullptr ? package_context() : bare_name;
    Object module = Object::steal(PyModule_Create(&definition_for(full_name)));
    const Scope scope(Globals(module.attr("__dict__"_s)));
    Object::borrow(PyImport_GetModuleDict()).set_item(str(full_name), module);

    const int status = boundary([&] {
      const Object file = source_file(bare_name);
      set_standard_attributes(scope, module, full_name, file);
      statements(scope);
      guard_file(module, file);
      return 0;
    });
    if (status < 0) withdraw(scope.globals());
    return module.release();
  });
}

}  // namespace py
