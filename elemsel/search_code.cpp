#include "elemsel/search_code.h"

#include "common/iteration.h"
#include "common/literal.h"
#include "common/operators.h"
#include "common/text.h"

namespace elemsel {

using namespace py;

namespace {

bool is_checked(const Globals& globals, const Object& item) {
  const Object state = item.call_method("checkState"_s);
  return state == globals["QtCore"_s].attr("Qt"_s).attr("Checked"_s);
}

struct SearchCall {
  Object text;   ///< A line such as `.ButtonControl(Name='OK', foundIndex=2, Depth=1)`.
  Object depth;  ///< Of the element that it finds.
};

/// The call that searches on from an element at `previous_depth`.
SearchCall search_call(const Object& control_type, const Object& attributes,
                       const Object& previous_depth) {
  Text string;
  string << "." << control_type << "(";

  const Object depth_ = attributes.item("Depth"_s) - previous_depth;
  const Object depth = attributes.call_method("pop"_s, "Depth"_s);
  const Object index = attributes.call_method("pop"_s, "foundIndex"_s, none());

  for (const Object& keyword : Each(attributes.call_method("items"_s))) {
    const auto [key, value] = unpack<2>(keyword);
    string << key << "=" << Quoted{'\'', value} << ", ";
  }
  if (!index.is_none()) string << "foundIndex=" << index << ", ";
  string << "Depth=" << depth_ << ")\n";
  return {string.str(), depth};
}

}  // namespace

Object generate_code_from_selectors(const Globals& globals, const Object& self,
                                    const Object& window) {
  window.attr("selector_code_area"_s).call_method("clear"_s);
  Object code = window.attr("code_prefix_edit"_s).call_method("text"_s) + "\n"_s;
  Object depth = integer(0);

  const Py_ssize_t count = to_index(window.attr("selector_list"_s).call_method("count"_s));
  for (Py_ssize_t i = 0; i < count; ++i) {
    const Object item = window.attr("selector_list"_s).call_method("item"_s, integer(i));
    if (!is_checked(globals, item)) continue;

    const Object parse_selector = self.attr("parse_selector"_s);
    const auto [control_type, attributes] = unpack<2>(parse_selector(item.call_method("text"_s)));
    const SearchCall call = search_call(control_type, attributes, depth);
    code = code + call.text;
    depth = call.depth;
  }

  const Object set_plain_text = window.attr("selector_code_area"_s).attr("setPlainText"_s);
  set_plain_text(code.call_method("rstrip"_s, "\n"_s));
  return none();
}

}  // namespace elemsel
