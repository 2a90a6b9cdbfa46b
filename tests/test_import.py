"""Importing: every test loads a copy of a library, which the interpreter has never seen."""

import builtins
import importlib
import os
import shutil
import sys
import types
from importlib.machinery import ExtensionFileLoader, PathFinder
from pathlib import Path

import pytest

# The import statements of each module, and the other names that it binds.
IMPORTS = {
    "ctlident": [("re", None)],
    "elemsel": [
        ("re", None),
        ("collections", ("deque",)),
        ("typing", ("Dict", "List", "Mapping", "Tuple")),
        ("PySide2", ("QtCore", "QtWidgets")),
        ("PySide2.QtGui", ("QFont",)),
        ("PySide2.QtWidgets", ("QCheckBox", "QListWidgetItem")),
        ("uiautomation", ("Control",)),
    ],
    "tool": [("pathlib", ("Path",))],
}
DEFINITIONS = {
    "ctlident": ["get_pywinauto_ctrl_identifier", "get_uiautomation_ctrl_identifier"],
    "elemsel": ["UIASelectorHelper"],
    "tool": ["get_path", "cwd_path"],
}
STANDARD = "__name__ __doc__ __package__ __loader__ __spec__ __builtins__ __file__ __cached__"

every_module = pytest.mark.parametrize("name", IMPORTS)


@pytest.fixture
def install(tmp_path, monkeypatch):
    """Copies a library into a folder that is both on sys.path and the package `app.plugins`."""

    def install(name, folder=tmp_path):
        importlib.import_module(name)  # so that its dependencies are loaded
        library = Path(shutil.copy(PathFinder.find_spec(name).origin, folder))
        monkeypatch.syspath_prepend(folder)
        monkeypatch.delitem(sys.modules, name)
        for package in ["app", "app.plugins"]:
            monkeypatch.setitem(sys.modules, package, types.ModuleType(package))
            sys.modules[package].__path__ = [str(folder)]
        return library

    yield install
    for name in IMPORTS:
        sys.modules.pop(f"app.plugins.{name}", None)


def hook_imports(monkeypatch, full_name, hook):
    """Calls `hook` with the arguments of each import statement in the named module."""
    real_import = builtins.__import__

    def hooked_import(name, globals=None, *args, **kwargs):
        if globals and globals.get("__name__") == full_name:
            hook(name, globals, *args, **kwargs)
        return real_import(name, globals, *args, **kwargs)

    monkeypatch.setattr(builtins, "__import__", hooked_import)


@every_module
@pytest.mark.parametrize("package", ["", "app.plugins"])
def test_attributes_after_import(install, name, package):
    library = install(name)
    source = str(library.with_name(f"{name}.py"))
    full_name = f"{package}.{name}".lstrip(".")
    builtins_before = dict(vars(builtins))

    module = importlib.import_module(full_name)

    imported = [each for source_, names in IMPORTS[name] for each in names or [source_]]
    assert list(vars(module)) == STANDARD.split() + imported + DEFINITIONS[name]
    assert type(module) is types.ModuleType
    assert sys.modules[full_name] is module
    assert (module.__name__, module.__package__, module.__file__) == (full_name, package, source)
    assert (module.__doc__, module.__cached__) == (None, None)
    assert module.__builtins__ is vars(builtins)
    assert module.__loader__ == ExtensionFileLoader(full_name, str(library))
    assert vars(builtins) == builtins_before

    # A submodule keeps the spec that it made; a top-level module gets importlib's.
    spec = module.__spec__
    assert (spec.name, spec.has_location) == (full_name, True)
    assert (spec.origin, spec._initializing) == (
        (source, True) if package else (str(library), False)
    )

    module.__file__, module.__spec__ = "later", "assignments"
    assert (module.__file__, module.__spec__) == ("later", "assignments")


@every_module
def test_import_statements_run_in_order_in_a_registered_module(install, monkeypatch, name):
    source = str(install(name).with_name(f"{name}.py"))
    seen = []

    def note(imported, globals, locals, fromlist, level):
        module = sys.modules[name]
        assert globals is vars(module)
        assert (locals, level) == (None, 0)
        assert module.__file__ == module.__spec__.origin == source
        assert module.__package__ is None
        assert not set(DEFINITIONS[name]) & set(globals)
        seen.append((imported, fromlist))

    hook_imports(monkeypatch, name, note)
    importlib.import_module(name)
    assert seen == IMPORTS[name]


@every_module
def test_one_library_serves_two_names_and_repeated_imports(install, name):
    library = install(name)
    names = [name, f"app.plugins.{name}"]
    first = [importlib.import_module(each) for each in names]

    for full_name, module in zip(names, first):
        definition = getattr(module, DEFINITIONS[name][0])
        assert definition.__module__ == full_name
        assert getattr(definition, "parse_selector", definition).__globals__ is vars(module)

        del sys.modules[full_name]
        again = importlib.import_module(full_name)
        assert again is not module
        assert (again.__name__, again.__file__) == (full_name, str(library))
        assert getattr(again, DEFINITIONS[name][0]) is definition


@every_module
@pytest.mark.parametrize("package", ["", "app.plugins."])
@pytest.mark.parametrize("already_withdrawn", [False, True])
def test_failed_import_leaves_nothing(install, monkeypatch, name, package, already_withdrawn):
    install(name)
    full_name = package + name
    error = RuntimeError("broken dependency")

    def fail_last_import(imported, *_):
        if imported == IMPORTS[name][-1][0]:
            if already_withdrawn:
                del sys.modules[full_name]
            raise error

    with monkeypatch.context() as patch:
        hook_imports(patch, full_name, fail_last_import)
        with pytest.raises(RuntimeError) as raised:
            importlib.import_module(full_name)
    assert raised.value is error
    assert raised.traceback[-1].name == "fail_last_import"
    assert full_name not in sys.modules
    assert hasattr(importlib.import_module(full_name), DEFINITIONS[name][-1])


def module_with(**attributes):
    module = types.ModuleType("pathlib")
    vars(module).update(attributes)
    return module


@pytest.mark.parametrize(
    "pathlib",
    [
        None,
        object(),
        module_with(),
        module_with(__name__=3),
        module_with(__file__="x.py"),
        module_with(__file__="x.py", __spec__=types.SimpleNamespace(_initializing=True)),
        module_with(__getattr__=lambda name: 1 / 0 if name == "Path" else getattr(0, name)),
        module_with(__name__="circular"),
    ],
)
def test_from_import_behaves_like_the_statement(install, monkeypatch, pathlib):
    def outcome(statement):
        names = {}
        try:
            exec(statement, names)
        except Exception as error:
            return repr(error), getattr(error, "name", None), getattr(error, "path", None)
        return names["Path"]

    install("tool")
    with monkeypatch.context() as patch:
        patch.setitem(sys.modules, "pathlib", pathlib)
        patch.setitem(sys.modules, "circular.Path", module_with())
        ours, interpreters = outcome("from tool import Path"), outcome("from pathlib import Path")
    assert ours == interpreters


@pytest.mark.parametrize(
    "parts", [["程序 é 🙂"], ["长" * 60, "b" * 120, "c" * 120]], ids=["short", "long"]
)
def test_library_may_lie_in_any_folder(install, tmp_path, parts):
    # Windows wants paths above 260 characters marked.
    marker = "\\\\?\\" if os.name == "nt" and len(parts) > 1 else ""
    folder = Path(marker + str(tmp_path), *parts)
    folder.mkdir(parents=True)
    install("tool", folder)

    tool = importlib.import_module("tool")

    assert Path(tool.__file__).parts[-len(parts) - 1 :] == (*parts, "tool.py")
    assert os.path.samefile(tool.get_path(""), folder.parent)
