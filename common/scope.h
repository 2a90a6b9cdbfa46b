// The statements that a module's body is made of.
#pragma once

#include "common/function.h"
#include "common/globals.h"

#include <initializer_list>
#include <string>

namespace py {

/// The body of a module or of a class while it runs. Each statement binds its names here.
class Scope {
 public:
  /// Runs the statements of a body.
  using Statements = void (*)(const Scope& scope);

  /// The scope of the module that `globals` belong to.
  explicit Scope(const Globals& globals) : Scope(globals, globals.dictionary(), "") {}

  const Globals& globals() const { return globals_; }

  /// `name = value`
  void bind(const char* name, const Object& value) const;

  /// `import module`, for a name without dots.
  void import(const char* module) const;

  /// `from module import names...`
  void import_from(const char* module, std::initializer_list<const char*> names) const;

  /// `def name(parameters): body`
  template <auto body>
  void define(const Declaration& declaration) const {
    bind(declaration.name, make_function<body>(globals_, qualifier_, declaration));
  }

  /// `@decorator def name(parameters): body`
  template <auto body>
  void define(const Object& decorator, const Declaration& declaration) const {
    bind(declaration.name, decorator(make_function<body>(globals_, qualifier_, declaration)));
  }

  /// `class name: statements`
  void define_class(const char* name, Statements statements) const;

 private:
  Scope(Globals globals, Object names, std::string qualifier);

  Globals globals_;
  Object names_;
  std::string qualifier_;  ///< What stands before the qualified names of the scope's functions.
};

}  // namespace py
