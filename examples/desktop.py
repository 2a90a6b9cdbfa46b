"""A desktop in memory, for where there is no UI Automation service, as under Wine.

It lies below the real `uiautomation` package: the controls and their searches are the package's
own. A host on a real desktop needs none of this.
"""

from operator import attrgetter
from types import SimpleNamespace

import uiautomation as auto


class Node:
    """An element as the service would present it. `kind` is "Button", "Pane" and so on."""

    def __init__(self, kind, name="", class_name="", automation_id="", children=()):
        self.CurrentControlType = getattr(auto.ControlType, kind + "Control")
        self.CurrentName = name
        self.CurrentClassName = class_name
        self.CurrentAutomationId = automation_id
        self.CurrentNativeWindowHandle = 0

        self.parent = self.previous = self.next = None
        self.first_child = children[0] if children else None
        for child in children:
            child.parent = self
        for left, right in zip(children, children[1:]):
            left.next, right.previous = right, left

    @property
    def control(self):
        return auto.Control.CreateControlFromElement(self)


def install(*windows):
    """Makes these the top-level windows that `uiautomation` sees. Returns the root control."""
    root = Node("Pane", "Desktop", "#32769", children=windows)
    auto.uiautomation._AutomationClient._instance = SimpleNamespace(
        IUIAutomation=SimpleNamespace(GetRootElement=lambda: root),
        ViewWalker=SimpleNamespace(
            GetParentElement=attrgetter("parent"),
            GetFirstChildElement=attrgetter("first_child"),
            GetNextSiblingElement=attrgetter("next"),
            GetPreviousSiblingElement=attrgetter("previous"),
        ),
    )
    auto.SetGlobalSearchTimeout(0)  # Nothing here appears by waiting for it.
    auto.Logger.SetLogFile("")
    return root.control
