// Absolute paths from relative ones. All path arithmetic is pathlib's.
#pragma once

#include "common/globals.h"

namespace tool {

/// `path` joined to the directory above the one that holds the module's `__file__`.
py::Object get_path(const py::Globals& globals, const py::Object& path);

/// `path` joined to the current working directory.
py::Object cwd_path(const py::Globals& globals, const py::Object& path);

}  // namespace tool
