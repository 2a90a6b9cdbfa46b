// Global names, resolved as Python code resolves them.
#pragma once

#include "common/object.h"

#include <optional>
#include <utility>

namespace py {

/// A module's dictionary, with the builtins behind it. Nothing is cached: a host may rebind a name.
class Globals {
 public:
  explicit Globals(Object dictionary) : dictionary_(std::move(dictionary)) {}

  const Object& dictionary() const { return dictionary_; }

  /// The value of the global `name`, else of the builtin; raises NameError if there is neither.
  Object operator[](const Object& name) const;

  /// The builtin `name`, whatever the module itself binds to that name.
  std::optional<Object> find_builtin(const Object& name) const;

 private:
  Object dictionary_;
};

}  // namespace py
