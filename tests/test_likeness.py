import re
from types import SimpleNamespace

import pytest

from spy import Trace


def element(**changes):
    values = {"ControlType": 1, "Name": "n", "ClassName": "c", "AutomationId": "a"}
    return SimpleNamespace(**{**values, **changes})


NAN = float("nan")


@pytest.mark.parametrize(
    ("ours", "theirs", "before", "alike", "change"),
    [
        ({}, {}, {"Name": "n"}, True, {}),
        ({}, {"ControlType": 2, "Name": "x"}, {3: "never reached"}, False, {}),
        ({}, {"Name": "x", "AutomationId": "x"}, {"Name": "n"}, False, {}),
        ({}, {"Name": "x", "AutomationId": "x"}, {}, False, {"AutomationId": "a"}),
        ({}, {"AutomationId": "x"}, {"AutomationId": "x"}, False, {"AutomationId": "a"}),
        ({"AutomationId": ""}, {}, {}, True, {}),
        ({"Name": ""}, {"ClassName": "x"}, {}, False, {"Name": ""}),
        ({"ClassName": ""}, {}, {"Name": "n"}, False, {"ClassName": ""}),
        ({"ControlType": NAN}, {"ControlType": NAN}, {}, False, {}),
    ],
)
def test_first_difference_is_recorded(helper, ours, theirs, before, alike, change):
    attributes = dict(before)
    assert helper._is_control_equal(element(**ours), element(**theirs), attributes) is alike
    assert attributes == {**before, **change}


def test_order_of_reads_and_operands(helper):
    trace = Trace()
    control, other = trace.spy("control", element()), trace.spy("other", element())

    assert helper._is_control_equal(control, other, {"Name": "n"}) is True

    def comparison(left, right):
        return [f"{left} != {right}", f"bool({left} != {right})"]

    assert trace.steps == [
        *["control.ControlType", "other.ControlType"],
        *comparison("control.ControlType", "other.ControlType"),
        "other.Name",
        *comparison("other.Name", "'n'"),
        *["control.AutomationId", "bool(control.AutomationId)", "other.AutomationId"],
        *comparison("control.AutomationId", "other.AutomationId"),
        *["control.ClassName", "other.ClassName"],
        *comparison("control.ClassName", "other.ClassName"),
    ]


@pytest.mark.parametrize(
    "items", [None, [None], [()], [["Name"]], [("Name", "n", 0)], [range(10**9)], ["ab"], [[0, 0]]]
)
def test_odd_items_fail_as_in_the_interpreter(helper, items):
    def interpreted():
        for attribute, _ in items:
            getattr(element(), attribute)

    with pytest.raises((TypeError, ValueError, AttributeError)) as expected:
        interpreted()
    with pytest.raises(expected.type, match=f"^{re.escape(str(expected.value))}$"):
        helper._is_control_equal(element(), element(), SimpleNamespace(items=lambda: items))
