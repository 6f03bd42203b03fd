"""What `unopkg list` and the Extension Manager show of the installed
extension: its name, its description in the interface language (the texts of
hosts/libreoffice/description/) and its publisher.
"""
import os
import re

from office import TOP

IDENTIFIER = "org.skyvane.calc"
DISPLAY_NAMES = {"en": "skyvane: practical astronomy", "de": "skyvane: praktische Astronomie"}
PUBLISHER = "The skyvane developers"


def description_text(lang):
    path = os.path.join(TOP, "hosts", "libreoffice", "description", f"description-{lang}.txt")
    with open(path, encoding="utf-8") as f:
        return f.read().strip()


def check_extension(office):
    """Prints every difference; returns the number of failures."""
    failures = []
    wanted = description_text(office.lang)
    listed = re.findall(r"^  Description: (.*)$", office.listed or "", re.MULTILINE)
    if f"Identifier: {IDENTIFIER}" not in (office.listed or "") or not listed or listed[0] != wanted:
        failures.append(f"unopkg list shows the description {listed[:1]!r}")
    manager = office.ctx.getValueByName("/singletons/com.sun.star.deployment.ExtensionManager")
    ours = [e for e in manager.getDeployedExtensions("user", None, None) if e.getIdentifier().Value == IDENTIFIER]
    if len(ours) != 1:
        failures.append(f"{len(ours)} extensions {IDENTIFIER} deployed")
    else:
        shown = (ours[0].getDisplayName(), ours[0].getDescription().strip(), ours[0].getPublisherInfo().First)
        if shown != (DISPLAY_NAMES[office.lang], wanted, PUBLISHER):
            failures.append(f"the Extension Manager shows {shown!r}")
    for failure in failures:
        print(f"extension ({office.lang}): {failure}")
    print(f"extension ({office.lang}): name, description and publisher, {len(failures)} mismatches")
    return len(failures)
