// From an element to the checkable lines in the host's list.
#pragma once

#include "common/globals.h"

namespace elemsel {

/// Replaces the items of the window's list with one for `control` and each of its ancestors below
/// the top of the tree, top-most first, and then has `self` generate the search code. The list is
/// not touched until the whole walk has succeeded.
py::Object show_selectors_from_control(const py::Globals& globals, const py::Object& self,
                                       const py::Object& control, const py::Object& window);

}  // namespace elemsel
