import os
from pathlib import Path

import pytest

import tool
from spy import Trace


@pytest.mark.windows
@pytest.mark.parametrize(
    ("folder", "path", "expected"),
    [
        (r"E:\App\bin", r"data\a.txt", r"E:\App\data\a.txt"),
        (r"E:\App\bin", "./data//a.txt", r"E:\App\data\a.txt"),
        (r"E:\App\bin", Path("data"), r"E:\App\data"),
        (r"E:\App\bin", "", r"E:\App"),
        (r"E:\App\bin", r"..\x", r"E:\App\..\x"),
        (r"E:\App\bin", r"D:\x", r"D:\x"),
        (r"E:\App\bin", r"\x", r"E:\x"),
        (r"E:\App\bin", "D:x", "D:x"),
        ("E:", "x", r"E:\x"),
    ],
)
def test_get_path_joins_to_the_folder_above_the_module(monkeypatch, folder, path, expected):
    monkeypatch.setattr(tool, "__file__", folder + r"\tool.py")
    assert tool.get_path(path) == expected


def test_cwd_path_follows_the_working_directory(monkeypatch, tmp_path):
    for folder in [tmp_path, tmp_path.parent]:
        monkeypatch.chdir(folder)
        assert tool.cwd_path("") == str(folder)
        assert tool.cwd_path("a/b") == os.path.join(folder, "a", "b")


@pytest.mark.parametrize("function", [tool.get_path, tool.cwd_path])
def test_what_is_no_path_is_refused(function):
    with pytest.raises(TypeError, match=r"^unsupported operand .* /: '\w+Path' and 'NoneType'$"):
        function(None)


def test_only_pathlib_does_the_arithmetic(monkeypatch):
    trace = Trace()
    monkeypatch.setattr(tool, "Path", trace.spy("Path", Path))
    monkeypatch.setattr(tool, "__file__", "f")

    tool.get_path("x")
    assert (len(trace.steps), trace.steps[-1]) == (5, "str(Path('f').parent.parent / 'x')")
    trace.steps.clear()
    tool.cwd_path("x")
    assert (len(trace.steps), trace.steps[-1]) == (4, "str(Path.cwd() / 'x')")
