// Keeps a module's own `__file__` through the rest of its import.
#pragma once

#include "common/object.h"

namespace py {

/// When the entry has returned, the interpreter overwrites `__file__` with the library's path, and
/// importlib goes on to assign other attributes. The first of these assignments puts `file` back,
/// and is itself dropped if it is to `__spec__`. From then on `module` is an ordinary module.
void guard_file(const Object& module, const Object& file);

}  // namespace py
