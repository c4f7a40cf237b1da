"""Reading a Qt Linguist .ts file into its entries, for the translation checks
and the pseudo-translation."""
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field

# %1 to %99, with or without L (%L1), and %n / %Ln.
PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")


@dataclass
class Entry:
    context: str
    source: str
    comment: str  # disambiguation; empty for most
    numerus: bool
    state: str  # "" (finished), "unfinished", "vanished" or "obsolete"
    forms: list = field(default_factory=list)  # the translation's texts

    @property
    def key(self):
        return (self.context, self.source, self.comment)

    @property
    def where(self):
        return f'{self.context}: "{self.source}"'


def read_entries(path):
    root = ET.parse(path).getroot()
    entries = []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            numerus = message.get("numerus") == "yes"
            if translation is None:
                forms, state = [], "unfinished"
            elif numerus:
                forms = [form.text or "" for form in translation.iter("numerusform")]
                state = translation.get("type") or ""
            else:
                forms = [translation.text or ""]
                state = translation.get("type") or ""
            entries.append(
                Entry(name, message.findtext("source"), message.findtext("comment") or "",
                      numerus, state, forms))
    return entries


def language_of(path):
    return ET.parse(path).getroot().get("language")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))
