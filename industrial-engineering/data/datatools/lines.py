"""The line format shared by every source file of the model's data.

A file is a sequence of lines. A line that is blank or whose first non-blank character is "#" is
skipped. A line that starts in column 0 is a field: its first word is the field name and the rest
of the line, with the white space around it removed, is the value. A line that starts with white
space continues the value of the field before it, joined to it with one space.
"""

from dataclasses import dataclass


class DataError(Exception):
    """A fault in a data file, reported with the place where it was found."""

    def __init__(self, where, message):
        super().__init__(f"{where}: {message}" if where else message)


@dataclass
class Line:
    path: str
    number: int
    field: str
    value: str

    @property
    def where(self):
        return f"{self.path}:{self.number}"

    def fail(self, message):
        raise DataError(self.where, message)


def read_lines(path):
    """Every field line of the file at `path`, continuations joined."""
    lines = []
    with open(path, encoding="utf-8") as handle:
        for number, raw in enumerate(handle, 1):
            text = raw.rstrip("\r\n").rstrip()
            stripped = text.strip()
            if not stripped or stripped.startswith("#"):
                continue
            if text[0] in " \t":
                if not lines:
                    raise DataError(f"{path}:{number}", "a continuation line with no field before it")
                previous = lines[-1]
                previous.value = f"{previous.value} {stripped}" if previous.value else stripped
                continue
            parts = text.split(None, 1)
            lines.append(Line(path, number, parts[0], parts[1].strip() if len(parts) > 1 else ""))
    return lines
