// What differs between Windows, the product's home, and Linux, where the sanitizers run.
#pragma once

#include <string>

namespace py {

extern const char path_separator;

/// The full name, in UTF-8, of the library file that this code was loaded from.
const std::string& library_file();

}  // namespace py
