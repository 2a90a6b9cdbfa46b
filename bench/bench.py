"""What the modules cost on top of the reads and calls that they have to make anyway."""

import re
import tracemalloc
from functools import partial
from pathlib import Path
from statistics import median
from timeit import timeit
from types import SimpleNamespace

from PySide2 import QtCore, QtWidgets

import ctlident
import elemsel
import tool
from desktop import Node, install

GOAL = 1.3

application = QtWidgets.QApplication(["bench", "-platform", "offscreen"])
window = SimpleNamespace(
    selector_list=QtWidgets.QListWidget(),
    selector_code_area=QtWidgets.QPlainTextEdit(),
    code_prefix_edit=QtWidgets.QLineEdit("auto"),
)
show_selectors = elemsel.UIASelectorHelper().show_selectors_from_control


def behind_siblings(count):
    buttons = [Node("Button", "OK", "Button") for _ in range(count + 1)]
    install(Node("Window", "Main", "Frame", children=buttons))
    return buttons[-1].control


def bare_show_selectors(control, window):
    levels = []
    while True:
        control.Name, control.ClassName
        parent = control.GetParentControl()
        if not parent:
            break
        sibling = control.GetPreviousSiblingControl()
        while sibling:
            control.ControlType, sibling.ControlType, sibling.Name, sibling.ClassName
            control.AutomationId
            sibling.GetFirstChildControl()
            sibling = sibling.GetPreviousSiblingControl()
        levels.append(control)
        control = parent

    window.selector_list.clear()
    for level in reversed(levels):
        item = QtWidgets.QListWidgetItem(level.ControlTypeName)
        item.setCheckState(QtCore.Qt.Checked)
        window.selector_list.addItem(item)

    window.selector_code_area.clear()
    prefix = window.code_prefix_edit.text()
    for row in range(window.selector_list.count()):
        item = window.selector_list.item(row)
        item.checkState(), item.text()
    window.selector_code_area.setPlainText(prefix)


def bare_pywinauto_identifier(item):
    re.search("(.*)Control", item.ControlTypeName).group(1)
    item.ClassName, item.Name, item.NativeWindowHandle, item.AutomationId


def bare_uiautomation_identifier(item):
    item.ClassName, item.ControlTypeName, item.Name, item.NativeWindowHandle, item.AutomationId
    re.search("(.*)Control", item.ControlTypeName).group(1)


def bare_get_path(path):
    str(Path(tool.__file__).parent.parent / path)


def bare_cwd_path(path):
    str(Path.cwd() / path)


def timer(repeats, function, *args):
    return lambda: timeit(partial(function, *args), number=repeats) / repeats


def report(measure, ours, theirs):
    """Runs the two timers in turns, so that a noisy moment weighs on both."""
    pairs = [(ours(), theirs()) for _ in range(31)]
    ratio = median(left / right for left, right in pairs)
    left, right = (median(side) * 1e6 for side in zip(*pairs))
    verdict = "" if ratio <= GOAL else f"  above {GOAL}"
    print(f"{measure:48}{left:10.2f}{right:10.2f}{ratio:8.2f}{verdict}")


def peak_memory(control):
    tracemalloc.start()
    show_selectors(control, window)
    _, peak = tracemalloc.get_traced_memory()
    tracemalloc.stop()
    return peak


def main():
    many, few = behind_siblings(100_000), behind_siblings(1_000)

    print(f"\n{'Microseconds per call':48}{'module':>10}{'bare':>10}{'ratio':>8}")
    for function, bare, repeats, *args in [
        (show_selectors, bare_show_selectors, 5, few, window),
        (ctlident.get_pywinauto_ctrl_identifier, bare_pywinauto_identifier, 5000, few),
        (ctlident.get_uiautomation_ctrl_identifier, bare_uiautomation_identifier, 5000, few),
        (tool.get_path, bare_get_path, 1000, "data/a.txt"),
        (tool.cwd_path, bare_cwd_path, 1000, "data/a.txt"),
    ]:
        report(function.__name__, timer(repeats, function, *args), timer(repeats, bare, *args))

    print(f"\n{'Siblings':48}{'100,000':>10}{'1,000':>10}{'ratio':>8}")
    time_many = timer(1, show_selectors, many, window)
    time_few = timer(20, show_selectors, few, window)
    report("microseconds per sibling", lambda: time_many() / 100_000, lambda: time_few() / 1_000)
    left, right = peak_memory(many), peak_memory(few)
    print(f"{'peak bytes on the Python heap':48}{left:10}{right:10}{left / right:8.2f}")


if __name__ == "__main__":
    main()
