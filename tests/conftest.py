import sys

import pytest
from PySide2.QtCore import Qt
from PySide2.QtWidgets import QApplication, QLineEdit, QListWidget, QPlainTextEdit

import elemsel

STATES = {"x": Qt.Checked, "-": Qt.Unchecked, "?": Qt.PartiallyChecked}
MARKS = {state: mark for mark, state in STATES.items()}


def pytest_runtest_setup(item):
    if item.get_closest_marker("windows") and sys.platform != "win32":
        pytest.skip("only Windows can show this")


class Window:
    """The three widgets that a host provides."""

    def __init__(self):
        self.selector_list = QListWidget()
        self.selector_code_area = QPlainTextEdit()
        self.code_prefix_edit = QLineEdit("auto")

    def set_lines(self, *lines):
        """Takes what `lines` gives."""
        self.selector_list.clear()
        for row, line in enumerate(lines):
            self.selector_list.addItem(line[2:])
            self.selector_list.item(row).setCheckState(STATES[line[0]])

    def lines(self):
        """The texts of the list, each behind the mark of its state and a blank."""
        items = map(self.selector_list.item, range(self.selector_list.count()))
        return [f"{MARKS[item.checkState()]} {item.text()}" for item in items]

    def code(self):
        return self.selector_code_area.toPlainText()


@pytest.fixture(scope="session")
def application():
    # Under Wine, QT_QPA_PLATFORM would not reach Qt.
    return QApplication(["tests", "-platform", "offscreen"])


@pytest.fixture
def window(application):
    return Window()


@pytest.fixture
def helper():
    return elemsel.UIASelectorHelper()
