# Cross-compiles for 64-bit Windows, against the Python that scripts/setup has provided.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
# The win32 flavour, because the posix one would link a thread library into each module.
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-win32)

cmake_path(SET windows_python NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../build/windows-python")
set(Python_INCLUDE_DIR "${windows_python}/include")
set(Python_LIBRARY "${windows_python}/libs/python38.lib")
