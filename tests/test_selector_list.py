from types import SimpleNamespace

import pytest
import uiautomation as auto
from PySide2 import QtCore, QtWidgets

import desktop
import elemsel
from desktop import Node
from spy import Trace, call

OK = ("Button", "OK")


@pytest.mark.parametrize(
    ("previous", "target", "line"),
    [
        ([], ("Button", "It's", "c", "a"), "<Button name='It's' cls='c' depth=2>"),
        ([], ("Edit", "", "", "a"), "<Edit id='a' depth=2>"),
        ([OK, ("Text", "OK"), OK, ("Button", "No"), OK], OK, "<Button name='OK' idx=4 depth=2>"),
        ([OK, (*OK, "", "a")], (*OK, "", "a"), "<Button name='OK' id='a' idx=2 depth=2>"),
        ([("Pane", "n"), ("Pane", "", "c")], ("Pane",), "<Pane name='' cls='' depth=2>"),
    ],
)
def test_line_tells_the_element_from_its_previous_siblings(helper, window, previous, target, line):
    nodes = [Node(*each) for each in [*previous, target, target]]
    desktop.install(Node("Window", "Main"), Node("Window", "Main", children=nodes))

    assert helper.show_selectors_from_control(nodes[-2].control, window) is None
    assert window.lines() == ["x <Window name='Main' depth=1>", f"x {line}"]


def test_only_the_levels_that_a_search_needs_start_checked(helper, window):
    target = Node(*OK)
    inner = Node("Pane", "inner", children=[target])
    outer = Node(
        "Pane", "outer", children=[Node("Text", children=[Node(*OK)]), Node("Edit"), inner]
    )
    desktop.install(Node("Window", children=[Node("Text"), outer]))

    helper.show_selectors_from_control(target.control, window)

    assert window.lines() == [
        "x <Window depth=1>",
        "- <Pane name='outer' depth=2>",
        "x <Pane name='inner' depth=3>",
        "x <Button name='OK' depth=4>",
    ]
    assert window.code().splitlines() == [
        "auto",
        ".WindowControl(Depth=1)",
        ".PaneControl(Name='inner', Depth=2)",
        ".ButtonControl(Name='OK', Depth=1)",
    ]


def test_top_of_the_tree_has_no_lines(helper, window):
    for control in [None, desktop.install()]:
        window.set_lines("x <Pane depth=1>")
        helper.show_selectors_from_control(control, window)
        assert (window.lines(), window.code()) == ([], "auto")


def test_order_of_reads_and_calls(monkeypatch, window):
    trace = Trace(plain=[bool, str])

    def element(label, name="", parent=None, previous=None):
        values = SimpleNamespace(Name=name, ClassName="", AutomationId="")
        values.ControlTypeName = "ControlXControl"
        values.GetParentControl = lambda: parent
        values.GetPreviousSiblingControl = lambda: previous
        values.GetFirstChildControl = lambda: True
        return trace.spy(label, values)

    control = element("control", "n", element("top"), element("near", previous=element("far")))
    helper = SimpleNamespace(_is_control_equal=lambda *_: True, generate_code_from_selectors=id)
    monkeypatch.setattr(elemsel, "QtCore", trace.spy("QtCore", QtCore))
    monkeypatch.setattr(elemsel, "QtWidgets", trace.spy("QtWidgets", QtWidgets))

    elemsel.UIASelectorHelper.show_selectors_from_control(
        trace.spy("self", helper), control, trace.spy("window", window)
    )

    def visit(sibling):
        return [
            f"bool({sibling})",
            *call("self._is_control_equal", f"control, {sibling}, {{'Name': 'n'}}"),
            *call(f"{sibling}.GetFirstChildControl"),
            *call(f"{sibling}.GetPreviousSiblingControl"),
        ]

    item = "QtWidgets.QListWidgetItem(\"<X name='n' depth=1>\")"
    assert trace.steps == [
        *["bool(control)", "control.Name", "control.ClassName"],
        *call("control.GetParentControl"),
        "bool(top)",
        *call("control.GetPreviousSiblingControl"),
        *visit("near"),
        *visit("far"),
        *["bool(top)", "top.Name", "top.ClassName", "top.AutomationId"],
        *call("top.GetParentControl"),
        *["window.selector_list", *call("window.selector_list.clear")],
        "control.ControlTypeName",
        *["QtWidgets.QListWidgetItem", item],
        *[f"{item}.setCheckState", "QtCore.Qt", "QtCore.Qt.Checked"],
        f"{item}.setCheckState(QtCore.Qt.Checked)",
        *["window.selector_list", *call("window.selector_list.addItem", item)],
        *call("self.generate_code_from_selectors", "window"),
    ]


AWKWARD = [
    "Don't Save",
    r"C:\new",
    "two\r\nlines",
    "no\xa0break",
    "保存 🙂",
    "'); boom(); ('",
    "\\",
]


@pytest.mark.windows
def test_search_code_finds_every_element_again(helper, window):
    def row():
        buttons = [Node(*OK), Node(*OK, "Big"), Node("Text", "OK"), Node(*OK), Node(*OK, "", "ok")]
        return Node("Pane", children=[*buttons, Node("Button"), Node("Button")])

    def awkward():
        names = [Node("Button", text) for text in AWKWARD * 2]
        return (
            names
            + [Node("Edit", "", text) for text in AWKWARD]
            + [Node("Text", "", "", text) for text in AWKWARD]
        )

    root = desktop.install(
        Node(
            "Window", "Main", children=[Node("Pane"), Node("Pane", children=[row(), row()]), row()]
        ),
        Node("Window", "\u2028".join(AWKWARD), children=[Node("Pane", children=awkward()), row()]),
    )
    controls = [control for control, _ in auto.WalkControl(root)]
    assert len(controls) == 65

    for control in controls:
        helper.show_selectors_from_control(control, window)
        found = eval(f"({window.code()})", {"auto": auto})
        assert found.Element is control.Element, window.code()
