// Whether a sibling could be mistaken for an element.
#pragma once

#include "common/globals.h"

namespace elemsel {

/// True if `other` looks like `control`. If it agrees in the control type and in all of
/// `attributes`, but some further attribute tells the two apart, that one is added to `attributes`
/// with the value that it has in `control`.
py::Object _is_control_equal(const py::Globals& globals, const py::Object& self,
                             const py::Object& control, const py::Object& other,
                             const py::Object& attributes);

}  // namespace elemsel
