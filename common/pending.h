// The pending Python exception as an object, for the rare code that handles one.
#pragma once

#include "common/object.h"

namespace py {

/// Ends the pending exception's flight and returns it, as `except ... as e` does.
Object take_exception();

/// Raises `exception` just as it is: its traceback and its context stay.
[[noreturn]] void reraise(Object exception);

}  // namespace py
