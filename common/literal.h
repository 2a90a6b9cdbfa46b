// Python strings written as C++ literals.
#pragma once

#include "common/object.h"

#include <cstddef>

namespace py {
inline namespace literals {

/// `"Name"_s` is the interned `str` "Name". It is made at its first use and lives for good.
/// The literal must not hold a NUL.
const Object& operator""_s(const char* utf8, std::size_t size);

}  // namespace literals
}  // namespace py
