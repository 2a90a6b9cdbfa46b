// The line that describes one level of an element's ancestry:
//
//   <Button name='OK' cls='Button' id='ok' idx=2 depth=3>
//
// Only the type and the depth are always there. Hosts rely on the values being verbatim, so a value
// that imitates the end of its field reads back as something else.
#pragma once

#include "common/globals.h"

namespace elemsel {

/// The line for `control`, with the fields that `attributes` holds.
py::Object write_selector(const py::Object& control, const py::Object& attributes,
                          const py::Object& index, const py::Object& line_depth);

/// The pair of the line's control type name and its search keywords, or a ValueError.
py::Object parse_selector(const py::Globals& globals, const py::Object& selector);

}  // namespace elemsel
