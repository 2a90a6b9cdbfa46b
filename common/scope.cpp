#include "common/scope.h"

#include "common/imports.h"
#include "common/literal.h"

#include <utility>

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
  const Object list = Object::steal(PyList_New(0));
  for (const char* name : names) list.call_method("append"_s, str(name));
  const Object fromlist = Object::steal(PyList_AsTuple(list.get()));

  const Object imported = import_module(globals_, str(module), fromlist);
  for (const char* name : names) bind(name, import_name(imported, str(name)));
}

}  // namespace py
