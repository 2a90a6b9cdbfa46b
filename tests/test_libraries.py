"""The files that are shipped."""

from importlib.machinery import PathFinder
from pathlib import Path

import pytest

pytestmark = pytest.mark.windows

DIST = Path(__file__).parent.parent / "dist"
LIBRARIES = {name: DIST / f"{name}.cp38-win_amd64.pyd" for name in ["ctlident", "elemsel", "tool"]}


def test_dist_holds_just_the_libraries_under_test():
    assert set(DIST.iterdir()) == set(LIBRARIES.values())
    assert {name: Path(PathFinder.find_spec(name).origin) for name in LIBRARIES} == LIBRARIES


@pytest.mark.parametrize("name", LIBRARIES)
def test_library_is_small_and_self_contained(name):
    import pefile

    image = LIBRARIES[name].read_bytes()
    library = pefile.PE(data=image)
    exports = [symbol.name.decode() for symbol in library.DIRECTORY_ENTRY_EXPORT.symbols]
    imports = {entry.dll.decode().lower() for entry in library.DIRECTORY_ENTRY_IMPORT}

    assert exports == [f"PyInit_{name}"]
    assert imports == {"python38.dll", "kernel32.dll", "msvcrt.dll"}
    assert len(image) <= 400_000
