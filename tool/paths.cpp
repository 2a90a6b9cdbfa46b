#include "tool/paths.h"

#include "common/literal.h"
#include "common/operators.h"

namespace tool {

using namespace py;

Object get_path(const Globals& globals, const Object& path) {
  const Object path_class = globals["Path"_s];
  const Object file = path_class(globals["__file__"_s]);
  return to_str(file.attr("parent"_s).attr("parent"_s) / path);
}

Object cwd_path(const Globals& globals, const Object& path) {
  return to_str(globals["Path"_s].call_method("cwd"_s) / path);
}

}  // namespace tool
