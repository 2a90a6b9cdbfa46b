#include "common/platform.h"

#include "common/error.h"

#ifdef _WIN32

#include <windows.h>

namespace py {

const char path_separator = '\\';

namespace {

/// Passes on a result of the Windows API, unless it is zero, which reports a failure.
template <class Result>
Result check_windows(Result result) {
  if (result == 0) check(PyErr_SetFromWindowsErr(0));
  return result;
}

std::string to_utf8(const std::wstring& wide) {
  // One UTF-16 unit takes at most three bytes.
  std::string utf8(3 * wide.size(), '\0');
  const int size = check_windows(
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                          static_cast<int>(utf8.size()), nullptr, nullptr));
  utf8.resize(static_cast<std::size_t>(size));
  return utf8;
}

std::string library_file_at(const char* address) {
  HMODULE library = nullptr;
  check_windows(GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      address, &library));

  constexpr DWORD longest_path = 32768;
  std::wstring name(longest_path, L'\0');
  name.resize(check_windows(GetModuleFileNameW(library, name.data(), longest_path)));
  return to_utf8(name);
}

}  // namespace
}  // namespace py

#else

#include <dlfcn.h>

namespace py {

const char path_separator = '/';

namespace {

std::string library_file_at(const char* address) {
  Dl_info library{};
  if (dladdr(address, &library) == 0) raise(PyExc_OSError, "cannot find the module's library");
  return library.dli_fname;
}

}  // namespace
}  // namespace py

#endif

const std::string& py::library_file() {
  // Any address inside this library will do.
  static const std::string file = library_file_at(&path_separator);
  return file;
}
