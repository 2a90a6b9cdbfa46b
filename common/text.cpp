#include "common/text.h"

namespace py {
namespace {

template <class Visitor>
void for_each_rendered_character(const Object& value, const Visitor& visit) {
  const Object rendered = Object::steal(PyObject_Format(value.get(), nullptr));
  // Asking for the length also brings a string from the legacy API into the form read below.
  const Py_ssize_t length = check(PyUnicode_GetLength(rendered.get()));
  const auto kind = PyUnicode_KIND(rendered.get());
  const void* const data = PyUnicode_DATA(rendered.get());
  for (Py_ssize_t i = 0; i < length; ++i) visit(PyUnicode_READ(kind, data, i));
}

bool is_unfit_for_source(char32_t character) {
  return character == U'\0' || Py_UNICODE_IS_SURROGATE(character);
}

/// A Qt text area gives the first back as a blank, and the others as line feeds.
bool is_changed_by_qt(char32_t character) {
  return character == 0xa0 || character == 0x2028 || character == 0x2029 || character == 0xfdd0 ||
         character == 0xfdd1;
}

}  // namespace

Text& Text::operator<<(std::string_view ascii) {
  for (const char character : ascii) characters_ += static_cast<char32_t>(character);
  return *this;
}

Text& Text::operator<<(const Text& text) {
  characters_ += text.characters_;
  return *this;
}

Text& Text::operator<<(const Object& value) {
  for_each_rendered_character(value, [&](char32_t character) { characters_ += character; });
  return *this;
}

Text& Text::operator<<(const Quoted& quoted) {
  const auto quote = static_cast<char32_t>(quoted.quote);
  characters_ += quote;
  for_each_rendered_character(quoted.value,
                              [&](char32_t character) { append_escaped(character, quote); });
  characters_ += quote;
  return *this;
}

Object Text::str() const {
  const auto length = static_cast<Py_ssize_t>(characters_.size());
  return Object::steal(PyUnicode_FromKindAndData(PyUnicode_4BYTE_KIND, characters_.data(), length));
}

void Text::append_escaped(char32_t character, char32_t quote) {
  if (character == U'\\' || character == quote) {
    characters_ += {U'\\', character};
  } else if (character == U'\n') {
    *this << "\\n";
  } else if (character == U'\r') {
    *this << "\\r";
  } else if (is_unfit_for_source(character) || is_changed_by_qt(character)) {
    append_code(character);
  } else {
    characters_ += character;
  }
}

/// Spells a character below U+10000 by its number, as `repr` does.
void Text::append_code(char32_t character) {
  constexpr std::u32string_view digits = U"0123456789abcdef";
  const bool is_byte = character <= 0xff;
  *this << (is_byte ? "\\x" : "\\u");
  for (int shift = is_byte ? 4 : 12; shift >= 0; shift -= 4) {
    characters_ += digits[(character >> shift) & 0xf];
  }
}

}  // namespace py
