from types import SimpleNamespace

import pytest
from PySide2 import QtCore

import elemsel
from spy import Trace, call


@pytest.mark.parametrize(
    ("prefix", "lines", "code"),
    [
        (
            "auto",
            ["x <Window name='Main' depth=1>", "- unreadable", "x <Button id='ok' idx=2 depth=3>"],
            "auto\n"
            ".WindowControl(Name='Main', Depth=1)\n"
            ".ButtonControl(AutomationId='ok', foundIndex=2, Depth=2)",
        ),
        (
            "",
            ["x <Pane depth=3>", "x <Pane idx=0 depth=3>", "x <Pane depth=1>"],
            "\n.PaneControl(Depth=3)\n.PaneControl(foundIndex=0, Depth=0)\n.PaneControl(Depth=-2)",
        ),
        ("a \n\n", ["? <Pane depth=1>"], "a "),
        (
            "'\\\n",
            ["x <A'\\ name='Don't \"\\' cls='\n\xa0\u2029' depth=1>"],
            "'\\\n\n" + r""".A'\Control(Name='Don\'t "\\', ClassName='\n\xa0\u2029', Depth=1)""",
        ),
    ],
)
def test_checked_lines_become_calls(helper, window, prefix, lines, code):
    window.code_prefix_edit = SimpleNamespace(text=lambda: prefix)
    window.set_lines(*lines)

    assert helper.generate_code_from_selectors(window) is None
    assert (window.code(), window.lines()) == (code, lines)


def test_unreadable_line_leaves_no_code(helper, window):
    window.selector_code_area.setPlainText("old")
    window.set_lines("x <Pane depth=1>", "x <Pane>")

    with pytest.raises(ValueError, match="^Cannot parse selector: <Pane>$"):
        helper.generate_code_from_selectors(window)
    assert window.code() == ""


def test_order_of_calls(monkeypatch, window):
    trace = Trace(plain=[int, str, tuple])
    monkeypatch.setattr(elemsel, "QtCore", trace.spy("QtCore", QtCore))
    parsed = ("X", trace.spy("keywords", {"Depth": 2}))
    helper = trace.spy("self", SimpleNamespace(parse_selector=lambda line: parsed))
    window.set_lines("- skipped", "x line")

    elemsel.UIASelectorHelper.generate_code_from_selectors(helper, trace.spy("window", window))

    def widget_call(widget, method, arguments=""):
        return [f"window.{widget}", *call(f"window.{widget}.{method}", arguments)]

    def look_at_row(row):
        item = f"window.selector_list.item({row})"
        comparison = f"{item}.checkState() == QtCore.Qt.Checked"
        return [
            *widget_call("selector_list", "item", row),
            *call(f"{item}.checkState"),
            *["QtCore.Qt", "QtCore.Qt.Checked", comparison],
        ]

    assert trace.steps == [
        *widget_call("selector_code_area", "clear"),
        *widget_call("code_prefix_edit", "text"),
        *widget_call("selector_list", "count"),
        *look_at_row(0),
        *look_at_row(1),
        "self.parse_selector",
        *call("window.selector_list.item(1).text"),
        "self.parse_selector('line')",
        "keywords['Depth']",
        *call("keywords.pop", "'Depth'"),
        *call("keywords.pop", "'foundIndex', None"),
        *call("keywords.items"),
        *["iter(keywords.items())", "next(iter(keywords.items()))"],
        *widget_call("selector_code_area", "setPlainText", repr("auto\n.X(Depth=2)")),
    ]
