#include "common/literal.h"
#include "common/startup.h"
#include "elemsel/likeness.h"
#include "elemsel/search_code.h"
#include "elemsel/selector_line.h"
#include "elemsel/selector_list.h"

namespace elemsel {
namespace {

using namespace py;

void define_methods(const Scope& helper) {
  const Globals& globals = helper.globals();

  helper.define<_is_control_equal>({"_is_control_equal",
                                    "self, control, other, attributes",
                                    {{"control", globals["Control"_s]},
                                     {"other", globals["Control"_s]},
                                     {"attributes", globals["Dict"_s]},
                                     {"return", globals["bool"_s]}}});

  helper.define<show_selectors_from_control>({"show_selectors_from_control",
                                              "self, control, window",
                                              {{"control", globals["Control"_s]}}});

  helper.define<generate_code_from_selectors>({"generate_code_from_selectors", "self, window"});

  const Object decorator = globals["staticmethod"_s];
  const Object selector = globals["str"_s];
  const Object generic = globals["Tuple"_s];
  const Object result = generic.item(tuple_of({globals["str"_s], globals["Mapping"_s]}));
  helper.define<parse_selector>(
      decorator, {"parse_selector", "selector", {{"selector", selector}, {"return", result}}});
}

}  // namespace
}  // namespace elemsel

PyMODINIT_FUNC PyInit_elemsel() {
  return py::start_module("elemsel", [](const py::Scope& module) {
    // Hosts can see all of these names, also those that nothing here reads.
    module.import("re");
    module.import_from("collections", {"deque"});
    module.import_from("typing", {"Dict", "List", "Mapping", "Tuple"});
    module.import_from("PySide2", {"QtCore", "QtWidgets"});
    module.import_from("PySide2.QtGui", {"QFont"});
    module.import_from("PySide2.QtWidgets", {"QCheckBox", "QListWidgetItem"});
    module.import_from("uiautomation", {"Control"});
    module.define_class("UIASelectorHelper", elemsel::define_methods);
  });
}
