"""Stands in for the `uiautomation` package, which Linux can't import. It can't search."""

import sys
from types import SimpleNamespace

uiautomation = sys.modules[__name__]
_AutomationClient = SimpleNamespace(_instance=None)
Logger = SimpleNamespace(SetLogFile=lambda file: None)
ControlType = SimpleNamespace(
    **{f"{kind}Control": f"{kind}Control" for kind in ["Button", "Edit", "Pane", "Text", "Window"]}
)


def SetGlobalSearchTimeout(seconds):
    pass


def reading(name):
    return property(lambda control: getattr(control.Element, "Current" + name))


def walking(step):
    def method(control):
        walker = _AutomationClient._instance.ViewWalker
        return Control.CreateControlFromElement(getattr(walker, step)(control.Element))

    return method


class Control:
    def __init__(self, element):
        self.Element = element

    @staticmethod
    def CreateControlFromElement(element):
        return element and Control(element)

    ControlType = ControlTypeName = reading("ControlType")
    Name = reading("Name")
    ClassName = reading("ClassName")
    AutomationId = reading("AutomationId")
    NativeWindowHandle = reading("NativeWindowHandle")
    GetParentControl = walking("GetParentElement")
    GetFirstChildControl = walking("GetFirstChildElement")
    GetPreviousSiblingControl = walking("GetPreviousSiblingElement")
