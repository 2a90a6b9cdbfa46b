// One-line identifier texts for a UI element. Both functions return None for an element that has
// no control type, name, class name or automation id.
#pragma once

#include "common/globals.h"

namespace ctlident {

/// For instance `child_window(title="OK", auto_id="ok", control_type="Button")`.
py::Object get_pywinauto_ctrl_identifier(const py::Globals& globals, const py::Object& item);

/// For instance `ButtonControl(Name="OK", AutomationId="ok")`.
py::Object get_uiautomation_ctrl_identifier(const py::Globals& globals, const py::Object& item);

}  // namespace ctlident
