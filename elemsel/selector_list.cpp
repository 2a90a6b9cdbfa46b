#include "elemsel/selector_list.h"

#include "common/iteration.h"
#include "common/literal.h"
#include "common/operators.h"
#include "elemsel/selector_line.h"

namespace elemsel {

using namespace py;

namespace {

/// The element's name and class name; its id only if it has neither.
Object identifying_attributes(const Object& control) {
  Object attributes = dict();
  const auto record_if_true = [&](const Object& attribute) {
    const Object value = control.attr(attribute);
    if (value.is_true()) attributes.set_item(attribute, value);
  };
  record_if_true("Name"_s);
  record_if_true("ClassName"_s);
  if (!attributes.is_true()) record_if_true("AutomationId"_s);
  return attributes;
}

struct SiblingScan {
  Py_ssize_t index = 1;  ///< The element's place among those that look like it.
  bool sibling_has_children = false;
};

/// Visits all previous siblings, nearest first. The likeness test may add to `attributes`.
SiblingScan scan_siblings(const Object& self, const Object& control, const Object& attributes) {
  const Object& previous = "GetPreviousSiblingControl"_s;
  SiblingScan scan;
  for (Object sibling = control.call_method(previous); sibling.is_true();
       sibling = sibling.call_method(previous)) {
    if (self.call_method("_is_control_equal"_s, control, sibling, attributes).is_true()) {
      ++scan.index;
    }
    if (sibling.call_method("GetFirstChildControl"_s).is_true()) scan.sibling_has_children = true;
  }
  return scan;
}

/// A deque with a record for each level that has a parent, top-most first. A record's depth counts
/// the steps up from `control`.
Object walk_up(const Globals& globals, const Object& self, Object control) {
  Object selectors = globals["deque"_s]();
  for (Py_ssize_t depth = 0; control.is_true(); ++depth) {
    const Object attributes = identifying_attributes(control);
    const Object parent = control.call_method("GetParentControl"_s);
    if (parent.is_true()) {
      const auto [index, sibling_has_children] = scan_siblings(self, control, attributes);
      selectors.call_method("appendleft"_s, tuple(control, integer(depth), integer(index),
                                                  boolean(sibling_has_children), attributes));
    }
    control = parent;
  }
  return selectors;
}

void fill_list(const Globals& globals, const Object& selectors, const Object& window) {
  window.attr("selector_list"_s).call_method("clear"_s);

  const Object levels = integer(len(selectors));
  for (const Object& record : Each(selectors)) {
    const auto [control, depth, index, sibling_has_children, attributes] = unpack<5>(record);
    const Object line_depth = levels - depth;
    const Object selector_str = write_selector(control, attributes, index, line_depth);
    const Object list_item = globals["QtWidgets"_s].call_method("QListWidgetItem"_s, selector_str);

    // A search can skip a level in between, unless it could stray into an earlier sibling there.
    const bool needed =
        sibling_has_children.is_true() || line_depth == levels || line_depth == integer(1);
    const Object set_check_state = list_item.attr("setCheckState"_s);
    set_check_state(globals["QtCore"_s].attr("Qt"_s).attr(needed ? "Checked"_s : "Unchecked"_s));
    window.attr("selector_list"_s).call_method("addItem"_s, list_item);
  }
}

}  // namespace

Object show_selectors_from_control(const Globals& globals, const Object& self,
                                   const Object& control, const Object& window) {
  const Object selectors = walk_up(globals, self, control);
  fill_list(globals, selectors, window);
  self.call_method("generate_code_from_selectors"_s, window);
  return none();
}

}  // namespace elemsel
