#!/usr/bin/env python3
"""Fills the unfinished entries of a .ts file from tab-separated lines "Dutch<TAB>English".

Usage: scripts/ts_fill.py translations/murvelmate_en.ts FILE.tsv...
Contexts are not told apart: a Dutch text has one English text wherever it appears. \\n in a line is
a line break. An entry the lines do not name keeps lupdate's guess from the same text elsewhere, if any.
Prints the texts still without English.
"""
import html
import re
import sys


def main():
    ts_path, tsv_paths = sys.argv[1], sys.argv[2:]
    english = {}
    for path in tsv_paths:
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line or line.startswith("#") or "\t" not in line:
                    continue
                dutch, en = line.split("\t")[:2]
                english[dutch.replace("\\n", "\n")] = en.replace("\\n", "\n")
    with open(ts_path, encoding="utf-8") as f:
        ts = f.read()
    missing = []

    def fill(m):
        source = html.unescape(m.group(1))
        if source in english:
            text = html.escape(english[source], quote=False).replace("'", "&apos;")
            return "<source>%s</source>%s<translation>%s</translation>" % (m.group(1), m.group(2), text)
        if m.group(3):  # lupdate's guess from the same text elsewhere
            return "<source>%s</source>%s<translation>%s</translation>" % (m.group(1), m.group(2), m.group(3))
        missing.append(source)
        return m.group(0)

    ts = re.sub(r'<source>([^<]*)</source>(\s*)<translation type="unfinished">([^<]*)</translation>', fill, ts)
    with open(ts_path, "w", encoding="utf-8") as f:
        f.write(ts)
    for source in missing:
        print("no English:", repr(source))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
