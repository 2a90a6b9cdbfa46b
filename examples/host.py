"""A small host application: choose an element, and see its selectors, code and identifiers."""

import ctypes
import signal
import sys

import uiautomation as auto
from PySide2 import QtCore, QtGui, QtWidgets

import ctlident
import desktop
import elemsel
import tool
from desktop import Node


class Inspector(QtWidgets.QWidget):
    def __init__(self, root):
        super().__init__(windowTitle="Element inspector")
        self.helper = elemsel.UIASelectorHelper()

        # elemsel finds these three by their names.
        self.selector_list = QtWidgets.QListWidget()
        self.selector_code_area = QtWidgets.QPlainTextEdit(readOnly=True)
        self.code_prefix_edit = QtWidgets.QLineEdit("auto")

        self.pywinauto_text = QtWidgets.QLineEdit(readOnly=True)
        self.uiautomation_text = QtWidgets.QLineEdit(readOnly=True)
        self.tree = QtWidgets.QTreeWidget(headerHidden=True)
        add_to_tree(self.tree, root)
        self.tree.expandAll()

        form = QtWidgets.QFormLayout()
        form.addRow("Selectors", self.selector_list)
        form.addRow("Prefix", self.code_prefix_edit)
        form.addRow("Search code", self.selector_code_area)
        form.addRow("pywinauto", self.pywinauto_text)
        form.addRow("uiautomation", self.uiautomation_text)
        columns = QtWidgets.QHBoxLayout(self)
        columns.addWidget(self.tree, stretch=1)
        columns.addLayout(form, stretch=2)
        self.resize(960, 330)

        self.tree.currentItemChanged.connect(self.show_element)
        self.selector_list.itemChanged.connect(self.renew_code)
        self.code_prefix_edit.textChanged.connect(self.renew_code)

    def show_element(self, item):
        control = item.control
        self.helper.show_selectors_from_control(control, self)
        self.pywinauto_text.setText(ctlident.get_pywinauto_ctrl_identifier(control))
        self.uiautomation_text.setText(ctlident.get_uiautomation_ctrl_identifier(control))

    def renew_code(self):
        self.helper.generate_code_from_selectors(self)


def add_to_tree(parent, control):
    item = QtWidgets.QTreeWidgetItem(parent, [f"{control.ControlTypeName}  {control.Name}"])
    item.control = control
    for child in control.GetChildren():
        add_to_tree(item, child)


def install_sample_desktop():
    """An editor that asks whether to save. A host on a real desktop has no need of it."""
    tools = [Node("Button", "Open"), Node("Button", "Save"), Node("Button"), Node("Button")]
    answers = [Node("Button", "Save", "Button"), Node("Button", "Don't Save", "Button", "discard")]
    dialog = [Node("Text", r"Save changes to C:\notes.txt?"), Node("Pane", children=answers)]
    editor = [
        Node("ToolBar", "File", children=tools),
        Node("Edit", class_name="Edit"),
        Node("Window", "Unsaved changes", children=dialog),
    ]
    desktop.install(Node("Window", "Notes", "Editor", children=editor))


def print_results(inspector):
    print("\nSelector lines")
    for row in range(inspector.selector_list.count()):
        item = inspector.selector_list.item(row)
        print("[x]" if item.checkState() == QtCore.Qt.Checked else "[ ]", item.text())
    print("\nSearch code", inspector.selector_code_area.toPlainText(), sep="\n")
    print("\nIdentifiers", inspector.pywinauto_text.text(), sep="\n")
    print(inspector.uiautomation_text.text())
    print("\nPath", tool.get_path("examples/host.py"), sep="\n")


def has_display():
    """Wine runs without one too, and then can't make a window."""
    user32 = ctypes.windll.user32
    window = user32.CreateWindowExW(0, "STATIC", None, 0, 0, 0, 0, 0, None, None, None, None)
    return bool(window and user32.DestroyWindow(window))


def main():
    display = has_display()
    application = QtWidgets.QApplication(sys.argv + ([] if display else ["-platform", "offscreen"]))
    # Wine lacks the fonts of Windows, and left to itself Qt may pick an unreadable one.
    application.setFont(QtGui.QFont("DejaVu Sans", 9))
    install_sample_desktop()

    inspector = Inspector(auto.GetRootControl())
    [item] = inspector.tree.findItems(
        "Don't Save", QtCore.Qt.MatchEndsWith | QtCore.Qt.MatchRecursive
    )
    inspector.tree.setCurrentItem(item)
    print_results(inspector)

    if not display:
        print("\nThere is no display, so the window stays closed.")
        return 0
    signal.signal(signal.SIGINT, signal.SIG_DFL)  # Or Ctrl+C would not end the event loop.
    inspector.show()
    return application.exec_()


if __name__ == "__main__":
    sys.exit(main())
