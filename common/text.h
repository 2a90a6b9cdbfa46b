// Building text, and the one escaper for values in generated code.
#pragma once

#include "common/allocator.h"
#include "common/object.h"

#include <string>
#include <string_view>

namespace py {

/// A value that enters a Text as a Python string literal, which reads back as exactly the rendered
/// value, also after a stay in a Qt text area. Values come from other programs and our texts are
/// run as code, so in code no value may stand between quotes in any other way.
struct Quoted {
  char quote;
  Object value;
};

/// A `str` under construction.
class Text {
 public:
  Text() { characters_.reserve(usual_length); }

  Text& operator<<(std::string_view ascii);
  Text& operator<<(const Text& text);

  /// Renders `value` as `format(value, "")` does.
  Text& operator<<(const Object& value);
  Text& operator<<(const Quoted& quoted);

  bool empty() const { return characters_.empty(); }
  Object str() const;

 private:
  /// Enough for most lines, and still a small block to the allocator.
  static constexpr std::size_t usual_length = 120;

  void append_escaped(char32_t character, char32_t quote);
  void append_code(char32_t character);

  std::basic_string<char32_t, std::char_traits<char32_t>, Allocator<char32_t>> characters_;
};

}  // namespace py
