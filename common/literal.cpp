#include "common/literal.h"

#include <unordered_map>

namespace py {
inline namespace literals {

const Object& operator""_s(const char* utf8, std::size_t /*size*/) {
  // Keyed by the literal's address and guarded by the GIL. It is never destroyed, because static
  // destructors run when the interpreter is gone.
  static auto& strings = *new std::unordered_map<const char*, Object>;

  if (const auto known = strings.find(utf8); known != strings.end()) return known->second;
  return strings.emplace(utf8, Object::steal(PyUnicode_InternFromString(utf8))).first->second;
}

}  // namespace literals
}  // namespace py
