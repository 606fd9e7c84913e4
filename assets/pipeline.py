"""What the builds of pictures, sounds and particles share: finding their definitions, and keeping a folder in step."""

import hashlib
import importlib
import json
import pkgutil


class Registry:
    """The definitions of one kind of asset, by file name, in the order of registration."""

    def __init__(self, suffix):
        self._suffix = suffix
        self._definitions = {}

    def add(self, file_name, definition):
        """Registers a definition. The asset folder is flat, so a name can be taken only once."""
        if not file_name.endswith(self._suffix) or "/" in file_name:
            raise ValueError(f"{file_name} is not a plain file name that ends in {self._suffix}")
        if file_name in self._definitions:
            raise ValueError(f"{file_name} is registered twice")
        self._definitions[file_name] = definition

    def collect(self, package_name):
        """Imports every module of the package, which registers what it defines, and returns all definitions."""
        package = importlib.import_module(package_name)
        for module in pkgutil.walk_packages(package.__path__, f"{package_name}."):
            if not module.name.endswith("__main__"):
                importlib.import_module(module.name)
        return list(self._definitions.values())


def prune(folder, suffix, sources):
    """Removes what earlier builds of this suffix made and is now unwanted or out of date; returns the missing names.

    `sources` holds, for each wanted file name, all the bytes that shape the file. Their digests are kept in a ledger
    beside the folder, so that the folder can be shipped as it is. Stale files go before the ledger changes, so a build
    may be interrupted anywhere, as long as it makes the missing files with `write_whole`.
    """
    folder = folder.resolve()
    folder.mkdir(parents=True, exist_ok=True)
    ledger = folder.with_name(f"{folder.name}{suffix}.json")
    built = _read_ledger(ledger)
    wanted = {name: hashlib.sha256(source).hexdigest() for name, source in sources.items()}
    for name in built.keys() | wanted.keys():
        if built.get(name) != wanted.get(name):
            (folder / name).unlink(missing_ok=True)
    ledger.write_text(json.dumps(wanted, indent=1))
    return [name for name in wanted if not (folder / name).exists()]


def write_whole(file, content):
    """Writes the bytes as a file that appears whole or not at all."""
    unfinished = file.with_name(f"{file.name}.part")
    unfinished.write_bytes(content)
    unfinished.replace(file)


def _read_ledger(path):
    """The digest that each file was made from; without a readable ledger everything is made again."""
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}
