import re
from types import SimpleNamespace

import pytest

import elemsel

parse_selector = elemsel.UIASelectorHelper.parse_selector


@pytest.mark.parametrize(
    ("line", "control_type", "keywords"),
    [
        (
            "<Window name='Main' cls='Shell' id='w1' idx=2 depth=5>",
            "WindowControl",
            {
                "Name": "Main",
                "ClassName": "Shell",
                "AutomationId": "w1",
                "foundIndex": 2,
                "Depth": 5,
            },
        ),
        ("<Pane name='' depth=2>", "PaneControl", {"Name": "", "Depth": 2}),
        ("<Text name='It's\nhere' depth=2>", "TextControl", {"Name": "It's\nhere", "Depth": 2}),
        ("<Edit name='a' depth=1>' depth=2>", "EditControl", {"Name": "a", "Depth": 1}),
        ("<Pane idx=00 depth=٣>\n<Pane depth=4>", "PaneControl", {"foundIndex": 0, "Depth": 3}),
        ("<Text cls='X' name='Y' depth=2>", "TextControl", {"ClassName": "X' name='Y", "Depth": 2}),
        ("<Button Name='x' depth=3>", "Button Name='x'Control", {"Depth": 3}),
    ],
)
def test_line_is_read(line, control_type, keywords):
    result = parse_selector(line)
    assert result == (control_type, keywords)
    assert list(result[1]) == list(keywords)


class Disguised(str):
    def __str__(self):
        return "something else"


@pytest.mark.parametrize(
    "line",
    ["", "<Pane>\n", "<Pane depth=-1>", " <Pane depth=1>", "%s\0\ud800", Disguised("< depth=1>")],
)
def test_unreadable_line_is_refused(line):
    with pytest.raises(ValueError, match="^Cannot parse") as raised:
        parse_selector(line)
    assert raised.value.args == ("Cannot parse selector: " + line,)
    assert raised.value.__context__ is None


def test_line_must_be_text():
    with pytest.raises(TypeError, match="expected string"):
        parse_selector(None)


def test_pattern_is_compiled_at_each_call(monkeypatch):
    calls = []
    spy = SimpleNamespace(compile=lambda *args: calls.append(args) or re.compile(*args), DOTALL=16)
    monkeypatch.setattr(elemsel, "re", spy)
    pattern = (
        r"<(?P<control>.+?)( name='(?P<name>.*?)')?( cls='(?P<cls>.*?)')?( id='(?P<id>.*?)')?"
        r"( idx=(?P<idx>\d+?))? depth=(?P<depth>\d+?)>"
    )

    assert parse_selector("<Pane depth=1>")[1] is not parse_selector("<Pane depth=1>")[1]
    assert calls == [(pattern, re.DOTALL)] * 2


@pytest.mark.parametrize("error", [MemoryError(), KeyboardInterrupt()])
def test_failure_in_a_matched_line_becomes_the_context_unless_it_is_an_exit(monkeypatch, error):
    def group(name):
        raise error

    pattern = SimpleNamespace(match=lambda line: SimpleNamespace(group=group))
    monkeypatch.setattr(elemsel, "re", SimpleNamespace(compile=lambda *_: pattern, DOTALL=0))

    try:
        raise OSError("what the caller is handling")
    except OSError:
        with pytest.raises((ValueError, KeyboardInterrupt)) as raised:
            parse_selector("line")

    if isinstance(error, Exception):
        assert repr(raised.value) == "ValueError('Cannot parse selector: line')"
        assert raised.value.__context__ is error
        assert error.__traceback__.tb_frame.f_code is group.__code__
    else:
        assert raised.value is error
