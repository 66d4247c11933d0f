#!/usr/bin/env python3
"""Fills the translations from tab-separated lines "Dutch<TAB>English<TAB>German<TAB>French".

Usage: scripts/ts_fill.py translations/murvelmate_en.ts FILE.tsv...
Every murvelmate_*.ts beside a named .ts is filled too, each from its own column (the .ts says its
language); lines with fewer columns, or an empty column, give nothing for that language. The lines
are the truth: an entry they name gets their text, finished or not; an unfinished entry they do not
name keeps lupdate's guess from the same text elsewhere, if any. Contexts are not told apart: a Dutch
text has one translation wherever it appears. \\n in a line is a line break.
Prints the texts still without a translation and exits 1 when there are any.
"""
import glob
import html
import os
import re
import sys

COLUMNS = {"en": 1, "de": 2, "fr": 3}
NAMES = {"en": "English", "de": "German", "fr": "French"}


def read_lines(tsv_paths):
    """Dutch text -> {language: translation}; later files win."""
    texts = {}
    for path in tsv_paths:
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line or line.startswith("#") or "\t" not in line:
                    continue
                fields = line.split("\t")
                dutch = fields[0].replace("\\n", "\n")
                for code, column in COLUMNS.items():
                    if column < len(fields) and fields[column] != "":
                        texts.setdefault(dutch, {})[code] = fields[column].replace("\\n", "\n")
    return texts


def fill(ts_path, texts):
    with open(ts_path, encoding="utf-8") as f:
        ts = f.read()
    m = re.search(r'<TS [^>]*\slanguage="([a-z]+)', ts)
    code = m.group(1)[:2] if m else os.path.basename(ts_path)[-5:-3]
    missing = []

    def one(m):
        source = html.unescape(m.group(1))
        translation = texts.get(source, {}).get(code)
        if translation is not None:
            text = html.escape(translation, quote=False).replace("'", "&apos;").replace('"', "&quot;")
            return "<source>%s</source>%s<translation>%s</translation>" % (m.group(1), m.group(2), text)
        if not m.group(3):  # finished, and the lines say nothing of it
            return m.group(0)
        if m.group(4):  # lupdate's guess from the same text elsewhere
            return "<source>%s</source>%s<translation>%s</translation>" % (m.group(1), m.group(2), m.group(4))
        missing.append(source)
        return m.group(0)

    ts = re.sub(r'<source>([^<]*)</source>(\s*)<translation( type="unfinished")?>([^<]*)</translation>', one, ts)
    with open(ts_path, "w", encoding="utf-8") as f:
        f.write(ts)
    for source in missing:
        print("no %s: %r" % (NAMES.get(code, code), source))
    return missing


def main():
    named = [p for p in sys.argv[1:] if p.endswith(".ts")]
    tsv_paths = [p for p in sys.argv[1:] if not p.endswith(".ts")]
    if not named:
        print(__doc__, file=sys.stderr)
        return 2
    ts_paths = []
    for path in named:
        for p in [path] + sorted(glob.glob(os.path.join(os.path.dirname(path) or ".", "murvelmate_*.ts"))):
            if os.path.abspath(p) not in map(os.path.abspath, ts_paths):
                ts_paths.append(p)
    texts = read_lines(tsv_paths)
    missing = False
    for path in ts_paths:
        if fill(path, texts):
            missing = True
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
