// How a module comes into being.
#pragma once

#include "common/scope.h"

namespace py {

/// All that a `PyInit_*` has to do: makes the module, enters it in `sys.modules`, gives it the
/// attributes that a source file `bare_name.py` beside the library would have, and runs
/// `statements`. Returns a new reference, or null with the exception pending and the module out of
/// `sys.modules` again.
PyObject* start_module(const char* bare_name, Scope::Statements statements) noexcept;

}  // namespace py
