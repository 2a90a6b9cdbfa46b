#include "common/startup.h"
#include "tool/paths.h"

PyMODINIT_FUNC PyInit_tool() {
  return py::start_module("tool", [](const py::Scope& module) {
    module.import_from("pathlib", {"Path"});
    module.define<tool::get_path>({"get_path", "path"});
    module.define<tool::cwd_path>({"cwd_path", "path"});
  });
}
