"""The function objects are as good as those of a `def` statement."""

import inspect
import pickle
from operator import attrgetter

import pytest

import ctlident
import tool

FUNCTIONS = [
    (tool, "get_path", "path", None),
    (tool, "cwd_path", "path", None),
    (ctlident, "get_pywinauto_ctrl_identifier", "item", "获取pywinauto控件标识符"),
    (ctlident, "get_uiautomation_ctrl_identifier", "item", "获取控件标识符"),
]


@pytest.mark.parametrize(("module", "qualname", "parameters", "doc"), FUNCTIONS)
def test_function_is_an_ordinary_one(module, qualname, parameters, doc):
    function = attrgetter(qualname)(module)
    name = qualname.rpartition(".")[2]
    twins = {}
    exec(f"def {name}({parameters}): pass", twins)

    assert inspect.isfunction(function)
    assert (function.__name__, function.__qualname__, function.__doc__) == (name, qualname, doc)
    assert function.__module__ == module.__name__
    assert function.__globals__ is vars(module)
    assert (function.__defaults__, function.__kwdefaults__) == (None, None)
    assert inspect.signature(function) == inspect.signature(twins[name])
    assert pickle.loads(pickle.dumps(function)) is function

    def complaint(callee, args, kwargs):
        with pytest.raises(TypeError) as raised:
            callee(*args, **kwargs)
        return str(raised.value)

    names = parameters.split(", ")
    for call in [([], {}), ([0, *names], {}), (names, {"extra": 0}), (names, {names[0]: 0})]:
        assert complaint(function, *call) == complaint(twins[name], *call)


def test_arguments_may_be_passed_by_keyword():
    assert tool.get_path(path="x") == tool.get_path("x")


def test_globals_are_read_at_each_call_with_the_builtins_behind_them(monkeypatch):
    path_class, expected = tool.Path, tool.get_path("x")

    monkeypatch.delattr(tool, "Path")
    monkeypatch.delattr(tool, "__file__")
    with pytest.raises(NameError, match="^name 'Path' is not defined$"):
        tool.get_path("x")

    monkeypatch.setattr("builtins.Path", path_class, raising=False)
    with pytest.raises(NameError, match="^name '__file__' is not defined$"):
        tool.get_path("x")

    monkeypatch.setattr(tool, "__file__", tool.__spec__.origin, raising=False)
    assert tool.get_path("x") == expected
