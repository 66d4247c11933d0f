#!/usr/bin/env python3
"""The help pages in every language have the sections of the Dutch page, the same rows in their tables
and the same keys, so no language lacks what another explains. Usage: help_pages_test.py RESOURCES_DIR"""
import glob
import os
import re
import sys
from collections import Counter


def shape(path):
    html = open(path, encoding="utf-8").read()
    sections = re.findall(r"<h2>", html)
    tables = [len(re.findall(r"<tr>", t)) for t in re.findall(r"<table>(.*?)</table>", html, re.S)]
    # The space bar has a name of its own in each language.
    space = {"Spatie": "Space", "Leertaste": "Space", "Espace": "Space"}
    keys = Counter(space.get(k, k) for k in re.findall(r"<kbd>(.*?)</kbd>", html))
    lang = re.search(r'<html lang="([a-z]+)"', html)
    return len(sections), tables, keys, lang.group(1) if lang else None


def main():
    folder = sys.argv[1]
    dutch = shape(os.path.join(folder, "help.html"))
    failures = []
    pages = sorted(glob.glob(os.path.join(folder, "help_*.html")))
    if not pages:
        failures.append("no translated help pages")
    for page in pages:
        name = os.path.basename(page)
        sections, tables, keys, lang = shape(page)
        if lang != name[5:7]:
            failures.append("%s: <html lang> says %s" % (name, lang))
        if sections != dutch[0]:
            failures.append("%s: %d sections, the Dutch page has %d" % (name, sections, dutch[0]))
        if tables != dutch[1]:
            failures.append("%s: table rows %s, the Dutch page has %s" % (name, tables, dutch[1]))
        for key in sorted(set(dutch[2]) | set(keys)):
            if dutch[2][key] != keys[key]:
                failures.append("%s: <kbd>%s</kbd> %d times, the Dutch page %d" % (name, key, keys[key], dutch[2][key]))
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
