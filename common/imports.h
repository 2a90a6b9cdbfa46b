// The two halves of Python's import statements.
#pragma once

#include "common/globals.h"

namespace py {

/// Calls the builtin `__import__` as a statement in the module of `globals` would.
Object import_module(const Globals& globals, const Object& name, const Object& fromlist);

/// What `from module import name` binds: the attribute, or else the submodule of that name.
Object import_name(const Object& module, const Object& name);

}  // namespace py
