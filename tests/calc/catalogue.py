"""The function wizard's list (UNO FunctionDescriptions) against the add-in's
own catalogue: every function with its display name (Calc shows it upper-cased),
description, and argument names and descriptions, in the interface language,
listed in the category Add-In.
"""

# com.sun.star.sheet.FunctionCategory.ADDIN
ADDIN_CATEGORY = 11


def check_catalogue(office, addin):
    """Prints every difference; returns the number of failures."""
    descriptions = office.service("com.sun.star.sheet.FunctionDescriptions")
    seen = {}
    for i in range(descriptions.getCount()):
        props = {p.Name: p.Value for p in descriptions.getByIndex(i)}
        seen[props["Name"]] = props
    failures = 0
    for name, (_, _, _, texts) in addin.functions.items():
        got = seen.get(name)
        if got is None:
            print(f"catalogue ({office.lang}): {name} missing from the function list")
            failures += 1
            continue
        arguments = [(a.Name, a.Description) for a in got["Arguments"]]
        if got["Description"] != texts[0][1] or arguments != texts[1:]:
            print(f"catalogue ({office.lang}): {name}: {got['Description']!r} {arguments!r} != {texts!r}"[:600])
            failures += 1
        if got["Category"] != ADDIN_CATEGORY:
            print(f"catalogue ({office.lang}): {name}: category {got['Category']}, not Add-In")
            failures += 1
        if any(a.IsOptional for a in got["Arguments"]):
            print(f"catalogue ({office.lang}): {name}: an argument is listed as optional")
            failures += 1
    print(f"catalogue ({office.lang}): {len(addin.functions)} functions in the function list, {failures} mismatches")
    return failures
