"""The functions and the class are as good as those of `def` and `class` statements."""

import inspect
import pickle
from operator import attrgetter
from typing import Dict, Mapping, Tuple

import pytest
from PySide2.QtWidgets import QWidget
from uiautomation import Control

import ctlident
import elemsel
import tool
from elemsel import UIASelectorHelper


class Twins:
    """What the interpreter makes of the same declarations."""

    def get_path(path): ...

    def cwd_path(path): ...

    def get_pywinauto_ctrl_identifier(item):
        """获取pywinauto控件标识符"""

    def get_uiautomation_ctrl_identifier(item):
        """获取控件标识符"""

    def _is_control_equal(self, control: Control, other: Control, attributes: Dict) -> bool: ...

    def show_selectors_from_control(self, control: Control, window): ...

    def generate_code_from_selectors(self, window): ...

    def parse_selector(selector: str) -> Tuple[str, Mapping]: ...


METHODS = [
    "_is_control_equal",
    "show_selectors_from_control",
    "generate_code_from_selectors",
    "parse_selector",
]


@pytest.mark.parametrize(
    ("module", "qualname"),
    [
        (tool, "get_path"),
        (tool, "cwd_path"),
        (ctlident, "get_pywinauto_ctrl_identifier"),
        (ctlident, "get_uiautomation_ctrl_identifier"),
        *[(elemsel, f"UIASelectorHelper.{name}") for name in METHODS],
    ],
)
def test_function_is_an_ordinary_one(module, qualname):
    function = attrgetter(qualname)(module)
    twin = getattr(Twins, qualname.rpartition(".")[2])
    traits = attrgetter("__name__", "__doc__", "__defaults__", "__kwdefaults__")

    assert inspect.isfunction(function)
    assert traits(function) == traits(twin)
    assert (function.__module__, function.__qualname__) == (module.__name__, qualname)
    assert function.__globals__ is vars(module)
    assert list(function.__annotations__.items()) == list(twin.__annotations__.items())
    assert inspect.signature(function) == inspect.signature(twin)
    assert pickle.loads(pickle.dumps(function)) is function

    def complaint(callee, args, kwargs):
        with pytest.raises(TypeError) as raised:
            callee(*args, **kwargs)
        return str(raised.value)

    names = list(inspect.signature(twin).parameters)
    for call in [([], {}), ([0, *names], {}), (names, {"extra": 0}), (names, {names[0]: 0})]:
        assert complaint(function, *call) == complaint(twin, *call)


def test_arguments_may_be_passed_by_keyword(helper, window):
    assert tool.get_path(path="x") == tool.get_path("x")
    helper.show_selectors_from_control(window=window, control=None)
    assert window.code() == "auto"


def test_globals_are_read_at_each_call_with_the_builtins_behind_them(monkeypatch):
    path_class, file, expected = tool.Path, tool.__file__, tool.get_path("x")

    monkeypatch.delattr(tool, "Path")
    monkeypatch.delattr(tool, "__file__")
    with pytest.raises(NameError, match="^name 'Path' is not defined$"):
        tool.get_path("x")

    monkeypatch.setattr("builtins.Path", path_class, raising=False)
    with pytest.raises(NameError, match="^name '__file__' is not defined$"):
        tool.get_path("x")

    monkeypatch.setattr(tool, "__file__", file, raising=False)
    assert tool.get_path("x") == expected


def test_class_is_an_ordinary_one():
    names = vars(UIASelectorHelper)
    assert list(names) == ["__module__", *METHODS, "__dict__", "__weakref__", "__doc__"]
    assert repr(UIASelectorHelper) == "<class 'elemsel.UIASelectorHelper'>"
    assert (type(UIASelectorHelper), UIASelectorHelper.__bases__) == (type, (object,))
    assert isinstance(names["parse_selector"], staticmethod)


def test_class_can_be_a_base_beside_a_widget(window):
    class Host(QWidget, UIASelectorHelper):
        pass

    host = Host()
    vars(host).update(vars(window))
    host.show_selectors_from_control(None, host)
    assert window.code() == "auto"
