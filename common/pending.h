// The pending Python exception as an object, for the rare code that handles one.
#pragma once

#include "common/object.h"

namespace py {

/// Ends the pending exception's flight and returns it, as `except ... as e` does.
Object take_exception();

/// Raises `exception` as if while handling `context`.
[[noreturn]] void raise_in_context(const Object& exception, Object context);

}  // namespace py
