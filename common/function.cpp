#include "common/function.h"

#include "common/literal.h"

namespace py::detail {
namespace {

/// A function that only hands its arguments to `body`. Through it the interpreter itself binds
/// keywords, words the TypeErrors and answers `inspect`.
Object forwarder(const Globals& globals, const std::string& parameters, const Object& body) {
  const std::string source = "lambda body: lambda " + parameters + ": body(" + parameters + ")";
  const Object code = Object::steal(Py_CompileString(source.c_str(), "<native>", Py_eval_input));
  PyObject* const names = globals.dictionary().get();
  return Object::steal(PyEval_EvalCode(code.get(), names, names))(body);
}

/// Error messages take a function's name from its code object.
Object renamed(const Object& code, const Object& name) {
  const Object changes = dict();
  changes.set_item("co_name"_s, name);
  return Object::steal(PyObject_Call(code.attr("replace"_s).get(), tuple().get(), changes.get()));
}

}  // namespace

Object make_function(const Globals& globals, const std::string& qualifier,
                     const Declaration& declaration, Entrances& entrances) {
  const Object body =
      Object::steal(PyCFunction_New(&entrances.forwarded, globals.dictionary().get()));
  Object function = forwarder(globals, declaration.parameters, body);
  reinterpret_cast<PyFunctionObject*>(function.get())->vectorcall = entrances.direct;

  const Object name = str(declaration.name);
  function.set_attr("__code__"_s, renamed(function.attr("__code__"_s), name));
  function.set_attr("__name__"_s, name);
  function.set_attr("__qualname__"_s, str(qualifier + declaration.name));
  if (declaration.doc != nullptr) function.set_attr("__doc__"_s, str(declaration.doc));
  for (const auto& [parameter, annotation] : declaration.annotations) {
    function.attr("__annotations__"_s).set_item(str(parameter), annotation);
  }
  return function;
}

}  // namespace py::detail
