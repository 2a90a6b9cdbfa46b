# A front for CMakeLists.txt and scripts/. Each command installs what it needs.

.PHONY: all demo test bench sanitize lint wine configure-linux
.NOTPARALLEL:

windows_python := scripts/wine build/windows-python/python.exe
linter := PYTHONPATH=build/packages/lint build/packages/lint/bin

all:
	@scripts/setup windows-build
	cmake -B build/windows -G Ninja --toolchain cmake/mingw.cmake -DCMAKE_BUILD_TYPE=Release
	cmake --build build/windows
	rm -rf dist
	cmake --install build/windows --prefix dist --strip

demo: wine
	$(windows_python) examples/host.py

test: wine
	$(windows_python) -m pytest

bench: wine
	$(windows_python) bench/bench.py

sanitize: configure-linux
	@scripts/setup linux-run
	cmake --build build/linux
	scripts/sanitized-python -m pytest

lint: configure-linux
	@scripts/setup lint
	$(linter)/clang-format --dry-run --Werror */*.h */*.cpp
	ls */*.cpp | xargs -n 1 -P "$$(nproc)" env $(linter)/clang-tidy --quiet -p build/linux
	$(linter)/ruff check
	$(linter)/ruff format --check

wine: all
	@scripts/setup windows-run

configure-linux:
	@scripts/find-python >/dev/null
	@scripts/setup linux-build
	cmake -B build/linux -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ -DSANITIZE=ON \
	  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DPython_EXECUTABLE="$$(scripts/find-python)"
