#include "elemsel/likeness.h"

#include "common/iteration.h"
#include "common/literal.h"
#include "common/operators.h"

namespace elemsel {

using namespace py;

namespace {

bool looks_alike(const Object& control, const Object& other, const Object& attributes) {
  const Object control_type = control.attr("ControlType"_s);
  if (control_type != other.attr("ControlType"_s)) return false;

  for (const Object& entry : Each(attributes.call_method("items"_s))) {
    const auto [attribute, value] = unpack<2>(entry);
    if (getattr(other, attribute) != value) return false;
  }

  const auto record_if_different = [&](const Object& attribute, const Object& value) {
    const bool differs = value != other.attr(attribute);
    if (differs) attributes.set_item(attribute, value);
    return differs;
  };
  // An empty name can tell an element from its siblings, but an empty id is no id.
  const Object automation_id = control.attr("AutomationId"_s);
  if (automation_id.is_true() && record_if_different("AutomationId"_s, automation_id)) return false;

  const auto record_if_new = [&](const Object& attribute) {
    return !attributes.contains(attribute) &&
           record_if_different(attribute, control.attr(attribute));
  };
  return !record_if_new("Name"_s) && !record_if_new("ClassName"_s);
}

}  // namespace

Object _is_control_equal(const Globals& /*globals*/, const Object& /*self*/, const Object& control,
                         const Object& other, const Object& attributes) {
  return boolean(looks_alike(control, other, attributes));
}

}  // namespace elemsel
