#include "common/startup.h"
#include "ctlident/identifier.h"

PyMODINIT_FUNC PyInit_ctlident() {
  return py::start_module("ctlident", [](const py::Scope& module) {
    module.import("re");
    module.define<ctlident::get_pywinauto_ctrl_identifier>(
        {"get_pywinauto_ctrl_identifier", "item", /*annotations*/ {}, "获取pywinauto控件标识符"});
    module.define<ctlident::get_uiautomation_ctrl_identifier>(
        {"get_uiautomation_ctrl_identifier", "item", /*annotations*/ {}, "获取控件标识符"});
  });
}
