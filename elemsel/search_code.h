// From the checked selector lines to code for the uiautomation package.
#pragma once

#include "common/globals.h"

namespace elemsel {

/// Replaces the text of the window's code area with its prefix and, a line each, one search call
/// for every checked selector. The area is cleared first, so a later failure leaves it empty.
py::Object generate_code_from_selectors(const py::Globals& globals, const py::Object& self,
                                        const py::Object& window);

}  // namespace elemsel
