#include "elemsel/selector_line.h"

#include "common/iteration.h"
#include "common/literal.h"
#include "common/operators.h"
#include "common/pending.h"
#include "common/text.h"

#include <array>
#include <utility>

namespace elemsel {

using namespace py;

namespace {

const Object& selector_pattern() {
  return "<(?P<control>.+?)"
         "( name='(?P<name>.*?)')?"
         "( cls='(?P<cls>.*?)')?"
         "( id='(?P<id>.*?)')?"
         "( idx=(?P<idx>\\d+?))?"
         " depth=(?P<depth>\\d+?)>"_s;
}

Object read_match(const Object& m) {
  const Object control_type = m.call_method("group"_s, "control"_s) + "Control"_s;
  const Object attributes = dict();
  for (const Object& group : Each(m.call_method("groupdict"_s).call_method("items"_s))) {
    const auto [k, v] = unpack<2>(group);
    if (k == "name"_s && !v.is_none()) {
      attributes.set_item("Name"_s, v);
    } else if (k == "cls"_s && !v.is_none()) {
      attributes.set_item("ClassName"_s, v);
    } else if (k == "id"_s && !v.is_none()) {
      attributes.set_item("AutomationId"_s, v);
    } else if (k == "idx"_s && !v.is_none()) {
      attributes.set_item("foundIndex"_s, to_int(v));
    } else if (k == "depth"_s) {
      attributes.set_item("Depth"_s, to_int(v));
    }
  }
  return tuple(control_type, attributes);
}

Object complaint_about(const Object& selector) {
  // %U copies a str as it is, where %S would ask a subclass for its `__str__`.
  const char* const format =
      PyUnicode_Check(selector.get()) ? "Cannot parse selector: %U" : "Cannot parse selector: %S";
  return Object::steal(PyUnicode_FromFormat(format, selector.get()));
}

}  // namespace

Object write_selector(const Object& control, const Object& attributes, const Object& index,
                      const Object& line_depth) {
  const std::array attr_display_map{std::pair{"Name"_s, "name"}, std::pair{"ClassName"_s, "cls"},
                                    std::pair{"AutomationId"_s, "id"}};
  const Object control_type =
      control.attr("ControlTypeName"_s).call_method("replace"_s, "Control"_s, ""_s);

  Text selector_str;
  selector_str << "<" << control_type;
  for (const auto& [attr, display] : attr_display_map) {
    if (!attributes.contains(attr)) continue;
    selector_str << " " << display << "='" << attributes.item(attr) << "'";
  }
  // A top-level window never has an index.
  if (index > integer(1) && line_depth > integer(1)) selector_str << " idx=" << index;
  selector_str << " depth=" << line_depth << ">";
  return selector_str.str();
}

Object parse_selector(const Globals& globals, const Object& selector) {
  const Object compile = globals["re"_s].attr("compile"_s);
  const Object pat = compile(selector_pattern(), globals["re"_s].attr("DOTALL"_s));
  const Object m = pat.call_method("match"_s, selector);
  if (!m.is_true()) raise(PyExc_ValueError, "%U", complaint_about(selector).get());

  try {
    return read_match(m);
  } catch (const PythonError&) {
    if (PyErr_ExceptionMatches(PyExc_Exception) == 0) throw;
    const Object e = take_exception();
    const Object parse_error = Object::borrow(PyExc_ValueError)(complaint_about(selector));
    parse_error.set_attr("__context__"_s, e);
    reraise(parse_error);
  }
}

}  // namespace elemsel
