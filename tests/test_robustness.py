"""Whatever the host does at whichever point, the modules neither crash nor leak."""

import gc
import subprocess
import sys
import tracemalloc
from contextlib import suppress
from types import MethodType
from unittest.mock import patch

import pytest

import ctlident
import desktop
import elemsel
import tool
from desktop import Node
from spy import Trace

Helper = elemsel.UIASelectorHelper
LINE = "<Edit name='é' cls='c' id='a' idx=300 depth=400>"
OLD_LINES = ["- <Pane depth=1>", f"x {LINE}"]
NEW_LINES = ["x <Window id='main' depth=1>", "x <Button name='OK' cls='c' idx=2 depth=2>"]

# Each function with its module, the globals that it reads, and the names of its arguments.
CALLS = [
    (tool.get_path, tool, "Path", "path"),
    (tool.cwd_path, tool, "Path", "path"),
    (ctlident.get_pywinauto_ctrl_identifier, ctlident, "re", "control"),
    (ctlident.get_uiautomation_ctrl_identifier, ctlident, "re", "unnamed"),
    (Helper.parse_selector, elemsel, "re", "selector"),
    (Helper._is_control_equal, elemsel, "", "self control other attributes"),
    (Helper.generate_code_from_selectors, elemsel, "QtCore", "self window"),
    (Helper.show_selectors_from_control, elemsel, "deque QtCore QtWidgets", "self control window"),
]


class Sabotage(Trace):
    """Has `mischief` make the Nth access, if there is one."""

    def __init__(self, n=0, mischief=None):
        super().__init__()
        self.n, self.mischief = n, mischief

    def spy(self, label, value):
        is_attribute_name = type(value) is str and value == "Name"  # getattr() takes no spy.
        return value if is_attribute_name else super().spy(label, value)

    def perform(self, step, operation):
        self.steps.append(step)
        return self.mischief(operation) if len(self.steps) == self.n else operation()


class Host:
    """Calls one function, with spies for all that it can reach."""

    def __init__(self, call, window):
        self.function, self.module, global_names, parameters = call
        self.globals = {name: getattr(self.module, name) for name in global_names.split()}
        self.parameters = parameters.split()
        self.window = window

        nodes = [Node("Button", "OK", "c"), Node("Button", "OK", "c"), Node("Edit", "", "c")]
        desktop.install(Node("Window", automation_id="main", children=nodes))
        self.other, self.control, self.unnamed = (node.control for node in nodes)
        self.path, self.selector, self.attributes = "a/b", LINE, {}

    def helper(self, trace):
        host = self

        class Watched(Helper):
            def __getattribute__(self, name):
                return trace.perform(f"self.{name}", lambda: Helper.__getattribute__(self, name))

            def _is_control_equal(self, control, other, attributes):
                host.attributes = attributes
                return super()._is_control_equal(control, other, attributes)

            def parse_selector(self, selector):
                return trace.spy("parsed", Helper.parse_selector(str(selector)))

        return Watched()

    def call(self, trace):
        self.window.set_lines(*OLD_LINES)
        self.window.selector_code_area.setPlainText("old")
        self.attributes = {"Name": "OK"}
        arguments = [
            self.helper(trace) if name == "self" else trace.spy(name, getattr(self, name))
            for name in self.parameters
        ]
        spies = {name: trace.spy(name, value) for name, value in self.globals.items()}
        with patch.dict(vars(self.module), spies):
            return self.function(*arguments)

    def sabotages(self, mischief):
        """One for each access that an undisturbed call makes."""
        trace = Sabotage()
        self.call(trace)
        assert trace.steps
        return (Sabotage(n + 1, mischief) for n in range(len(trace.steps)))


@pytest.fixture(params=CALLS, ids=lambda call: call[0].__name__)
def host(request, window):
    return Host(request.param, window)


class Vanished(AttributeError, TypeError, LookupError):
    """Of the kinds that are most easily swallowed by mistake."""


def vanish(operation):
    raise Vanished


def test_failure_of_any_access_reaches_the_caller(host):
    def fail(operation):
        raise error

    for trace in host.sabotages(fail):
        error = Vanished()
        with pytest.raises((Vanished, ValueError)) as raised:
            host.call(trace)

        *done, failed = trace.steps[: trace.n]
        is_reading_a_match = host.function is Helper.parse_selector and ".group" in failed
        assert (raised.value.__context__ if is_reading_a_match else raised.value) is error, failed

        added = sum(step.startswith("window.selector_list.addItem(") for step in done)
        lines = NEW_LINES[:added] if "window.selector_list.clear()" in done else OLD_LINES
        code = "" if "window.selector_code_area.clear()" in done else "old"
        assert (host.window.lines(), host.window.code()) == (lines, code), failed


def test_calls_keep_no_memory_and_no_references(host):
    # What a call makes shows as memory if it is kept; what outlives it shows only in its count.
    lasting = [None, True, False, 0, 1, 2, (), "", "\n", "Name", "Depth", "Control", "child_window"]
    lasting += [ValueError, host.function, vars(host.module), *host.globals.values()]

    def holdings_after_calls_that_succeed_and_fail():
        for trace in host.sabotages(vanish):
            with suppress(Vanished, ValueError):
                host.call(trace)
        gc.collect()
        sys._clear_type_cache()
        return [tracemalloc.get_traced_memory()[0], *map(sys.getrefcount, lasting)]

    # Not sys.getallocatedblocks, which is always 0 under the sanitizers.
    tracemalloc.start()
    try:
        # Caches settle in the first rounds, but a leak shows in every one.
        after = None
        for _ in range(8):
            before = after
            after = holdings_after_calls_that_succeed_and_fail()
            if before == after:
                break
    finally:
        tracemalloc.stop()
    assert before == after


JUNK = [None, -1, 10**30, "text", b"bytes", (1, 2), object()]


def assert_ordinary(function, *args):
    try:
        outcome = function(*args)
    except Exception as error:
        outcome = error
    assert not isinstance(outcome, SystemError)


def test_host_may_meddle_during_any_access(host):
    def before_the_access(action):
        def mischief(operation):
            action()
            return operation()

        return mischief

    for mischief in [
        before_the_access(lambda: host.attributes.clear()),
        before_the_access(lambda: host.attributes.update(dict.fromkeys(range(20)))),
        before_the_access(lambda: vars(host.module).clear()),
        before_the_access(lambda: host.call(Sabotage())),
        *[lambda operation, junk=junk: junk for junk in JUNK],
    ]:
        for trace in host.sabotages(mischief):
            assert_ordinary(host.call, trace)


def test_arguments_may_be_of_any_type(host):
    host.self = Helper()
    arguments = [getattr(host, name) for name in host.parameters]
    for position in range(len(arguments)):
        for junk in JUNK:
            assert_ordinary(host.function, *arguments[:position], junk, *arguments[position + 1 :])


def test_endless_recursion_without_python_frames_is_stopped(helper, window):
    helper.generate_code_from_selectors = MethodType(helper.show_selectors_from_control, False)
    with pytest.raises(RecursionError):
        helper.show_selectors_from_control(None, window)


def test_ten_thousand_ancestors(helper, window):
    node = leaf = Node("Button")
    for _ in range(10_000):
        node = Node("Pane", children=[node])
    desktop.install(node)

    helper.show_selectors_from_control(leaf.control, window)

    assert window.selector_list.count() == 10_001
    assert window.code() == "auto\n.PaneControl(Depth=1)\n.ButtonControl(Depth=10000)"


def test_process_exits_cleanly_even_when_called_during_shutdown():
    script = """if True:
        import ctlident, elemsel, os, tool

        class Straggler:
            def __del__(self, write=os.write, helper=elemsel.UIASelectorHelper()):
                write(1, b"%r" % helper._is_control_equal(self, self, {}))

            ControlType = Name = ClassName = AutomationId = ""

        tool.straggler = Straggler()
    """
    process = subprocess.run([sys.executable, "-c", script], input=b"", capture_output=True)
    assert (process.returncode, process.stdout, process.stderr) == (0, b"True", b"")
