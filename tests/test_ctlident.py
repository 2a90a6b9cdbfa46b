import ast
import re
import sys
from types import SimpleNamespace

import pytest

import ctlident
from ctlident import get_pywinauto_ctrl_identifier as pywinauto_text
from ctlident import get_uiautomation_ctrl_identifier as uiautomation_text
from spy import Trace


def element(type_name, name="", class_name="", automation_id=""):
    return SimpleNamespace(
        ControlTypeName=type_name,
        Name=name,
        ClassName=class_name,
        AutomationId=automation_id,
        NativeWindowHandle=7,
    )


@pytest.mark.parametrize(
    ("item", "pywinauto", "uiautomation"),
    [
        (
            element("ButtonControl", "OK", "Button", "btnOk"),
            'child_window(title="OK", auto_id="btnOk", control_type="Button")',
            'ButtonControl(Name="OK", AutomationId="btnOk")',
        ),
        (
            element("ControlBarControl", None, 0, 42),
            'child_window(auto_id="42", control_type="ControlBar")',
            'ControlBarControl(AutomationId="42")',
        ),
        (
            element("EditControl", class_name="Edit"),
            'child_window(class_name="Edit")',
            'EditControl(ClassName="Edit")',
        ),
        (element("PaneControl"), 'child_window(control_type="Pane")', "PaneControl()"),
        (
            element("Control", "{Main}", "Frame", "1"),
            'child_window(title="{Main}", class_name="Frame", auto_id="1")',
            'Control(Name="{Main}", ClassName="Frame", AutomationId="1")',
        ),
        (element("Control"), None, None),
        (element('a"\\Control'), r'child_window(control_type="a\"\\")', 'a"\\Control()'),
    ],
)
def test_identifier_texts(item, pywinauto, uiautomation):
    assert (pywinauto_text(item), uiautomation_text(item)) == (pywinauto, uiautomation)


def test_only_what_must_be_is_escaped():
    changed = '\\"\n\r\0\ud800\udfff\xa0\u2028\u2029\ufdd0\ufdd1'
    spelled = r"\\\"\n\r\x00\ud800\udfff\xa0\u2028\u2029\ufdd0\ufdd1"
    kept = "".join(c for c in map(chr, range(sys.maxunicode + 1)) if not "\ud800" <= c <= "\udfff")
    kept = kept.translate(dict.fromkeys(map(ord, changed)))

    assert uiautomation_text(element("Control", changed)) == f'Control(Name="{spelled}")'
    # Compared apart from `assert`, which would spend minutes on explaining a difference.
    is_kept = uiautomation_text(element("Control", kept)) == f'Control(Name="{kept}")'
    assert is_kept


@pytest.mark.parametrize("function", [pywinauto_text, uiautomation_text])
@pytest.mark.parametrize(
    "value", ['Say "hi"', "C:\\new\\", '"); boom(); ("', "a\r\nb\0001", "\ud83d\ude00 中文\t🙂"]
)
def test_values_read_back_exactly(function, value):
    for item, count in [(element("Control", *[value] * 3), 3), (element("XControl", "", value), 1)]:
        call = ast.parse(function(item), mode="eval").body
        assert [ast.literal_eval(keyword.value) for keyword in call.keywords] == [value] * count


MATCH = [
    "re.search",
    "item.ControlTypeName",
    "re.search('(.*)Control', item.ControlTypeName)",
    "match.group",
    "match.group(1)",
]
LAST_READS = ["item.Name", "item.NativeWindowHandle", "item.AutomationId"]


@pytest.mark.parametrize(
    ("function", "first_steps"),
    [
        (pywinauto_text, [*MATCH, "item.ClassName", *LAST_READS]),
        (uiautomation_text, ["item.ClassName", "item.ControlTypeName", *LAST_READS, *MATCH]),
    ],
)
@pytest.mark.parametrize(
    ("name", "class_name", "rereads"), [("n", "c", 0), ("", "c", 2), ("", "", 1)]
)
def test_order_and_number_of_reads(monkeypatch, function, first_steps, name, class_name, rereads):
    trace = Trace()
    monkeypatch.setattr(ctlident, "re", trace.spy("re", re))

    function(trace.spy("item", element("EditControl", name, class_name)))

    steps = [step.replace(MATCH[2] + ".", "match.") for step in trace.steps]
    reads = [step for step in steps if not step.startswith(("bool(", "format("))]
    assert reads == first_steps + ["item.ClassName"] * rereads


def test_class_name_form_holds_the_last_read():
    class_names = iter(["first", "second", "third"])
    changing = type(
        "Changing", (SimpleNamespace,), {"ClassName": property(lambda _: next(class_names))}
    )
    assert (
        pywinauto_text(changing(**vars(element("XControl")))) == 'child_window(class_name="third")'
    )


@pytest.mark.parametrize("function", [pywinauto_text, uiautomation_text])
@pytest.mark.parametrize(
    ("type_name", "error", "message"),
    [("Button", AttributeError, "no attribute 'group'"), (None, TypeError, "expected string")],
)
def test_unusable_type_name(function, type_name, error, message):
    with pytest.raises(error, match=message):
        function(element(type_name, "OK"))
