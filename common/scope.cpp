#include "common/scope.h"

#include "common/imports.h"
#include "common/literal.h"

#include <utility>
#include <vector>

namespace py {

Scope::Scope(Globals globals, Object names, std::string qualifier)
    : globals_(std::move(globals)), names_(std::move(names)), qualifier_(std::move(qualifier)) {}

void Scope::bind(const char* name, const Object& value) const {
  check(PyDict_SetItemString(names_.get(), name, value.get()));
}

void Scope::import(const char* module) const {
  bind(module, import_module(globals_, str(module), none()));
}

void Scope::import_from(const char* module, std::initializer_list<const char*> names) const {
  std::vector<Object> fromlist;
  for (const char* name : names) fromlist.push_back(str(name));

  const Object imported = import_module(globals_, str(module), tuple_of(fromlist));
  for (const char* name : names) bind(name, import_name(imported, str(name)));
}

void Scope::define_class(const char* name, Statements statements) const {
  const Object metaclass = Object::borrow(reinterpret_cast<PyObject*>(&PyType_Type));
  const Object bases = tuple();
  const Object names = metaclass.call_method("__prepare__"_s, str(name), bases);

  const Scope body(globals_, names, qualifier_ + name + ".");
  body.bind("__module__", globals_["__name__"_s]);
  body.bind("__qualname__", str(qualifier_ + name));
  statements(body);
  bind(name, metaclass(str(name), bases, names));
}

}  // namespace py
