#include "ctlident/identifier.h"

#include "common/literal.h"
#include "common/text.h"

// Reading an element calls into another process, and hosts rely on the order and number of reads:
// none here is redundant.

namespace ctlident {

using namespace py;

namespace {

/// The keywords under which one syntax names the criteria.
struct Syntax {
  const char* name;
  const char* class_name;
  const char* automation_id;
  const char* control_type;  ///< Null if the function that is called names the type.
};

constexpr Syntax pywinauto{"title", "class_name", "auto_id", "control_type"};
constexpr Syntax uiautomation{"Name", "ClassName", "AutomationId", nullptr};

struct CtrlInfo {
  Object class_name;
  Object callee;  ///< What stands before the opening parenthesis.
  Object name;
  Object native_window_handle;  ///< Enters no text, but a failure to read it ends the call.
  Object automation_id;
};

/// "Button" for a ButtonControl. A type name without "Control" raises AttributeError.
Object read_control_type(const Globals& globals, const Object& item) {
  const Object search = globals["re"_s].attr("search"_s);
  const Object match = search("(.*)Control"_s, item.attr("ControlTypeName"_s));
  return match.call_method("group"_s, integer(1));
}

Object identifier(const Syntax& syntax, const Object& item, const Object& control_type,
                  const CtrlInfo& ctrl_info) {
  // Beside a control type, the class name is only a last resort.
  const Object class_name = control_type.is_true() ? none() : ctrl_info.class_name;

  Text criteria_texts;
  const auto add_criterion = [&](const char* keyword, const Object& value) {
    if (keyword == nullptr || !value.is_true()) return;
    if (!criteria_texts.empty()) criteria_texts << ", ";
    criteria_texts << keyword << "=" << Quoted{'"', value};
  };
  add_criterion(syntax.name, ctrl_info.name);
  add_criterion(syntax.class_name, class_name);
  add_criterion(syntax.automation_id, ctrl_info.automation_id);
  add_criterion(syntax.control_type, control_type);

  const auto head = [&] {
    Text text;
    text << ctrl_info.callee << "(";
    return text;
  };
  if (ctrl_info.name.is_true() || class_name.is_true() || ctrl_info.automation_id.is_true()) {
    return (head() << criteria_texts << ")").str();
  }
  if (item.attr("ClassName"_s).is_true()) {
    const Object value = item.attr("ClassName"_s);
    return (head() << syntax.class_name << "=" << Quoted{'"', value} << ")").str();
  }
  if (!control_type.is_true()) return none();
  if (syntax.control_type == nullptr) return (head() << ")").str();
  return (head() << syntax.control_type << "=" << Quoted{'"', control_type} << ")").str();
}

}  // namespace

// Unlike the arguments of a call, the elements of a braced list are evaluated in order.

Object get_pywinauto_ctrl_identifier(const Globals& globals, const Object& item) {
  const Object control_type = read_control_type(globals, item);
  const CtrlInfo ctrl_info{item.attr("ClassName"_s), "child_window"_s, item.attr("Name"_s),
                           item.attr("NativeWindowHandle"_s), item.attr("AutomationId"_s)};
  return identifier(pywinauto, item, control_type, ctrl_info);
}

Object get_uiautomation_ctrl_identifier(const Globals& globals, const Object& item) {
  const CtrlInfo ctrl_info{item.attr("ClassName"_s), item.attr("ControlTypeName"_s),
                           item.attr("Name"_s), item.attr("NativeWindowHandle"_s),
                           item.attr("AutomationId"_s)};
  const Object control_type = read_control_type(globals, item);
  return identifier(uiautomation, item, control_type, ctrl_info);
}

}  // namespace ctlident
