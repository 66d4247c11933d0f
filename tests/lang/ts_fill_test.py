#!/usr/bin/env python3
"""scripts/ts_fill.py fills every translation beside the one named, each from its own column."""
import os
import subprocess
import sys
import tempfile

TS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="%s" sourcelanguage="nl">
<context>
    <name>Shell</name>
    <message>
        <source>&amp;Bestand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vervangen</source>
        <translation>Old</translation>
    </message>
    <message>
        <source>alleen &apos;%%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
"""


def main():
    script = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as d:
        for code in ("en", "de", "fr"):
            with open(os.path.join(d, "murvelmate_%s.ts" % code), "w", encoding="utf-8") as f:
                f.write(TS % code)
        tsv = os.path.join(d, "texts.tsv")
        with open(tsv, "w", encoding="utf-8") as f:
            f.write("# a comment\n&Bestand\t&File\t&Datei\t&Fichier\nVervangen\tReplace\n"
                    "alleen '%1'\tonly '%1'\tnur '%1'\tseulement « %1 »\n")
        run = subprocess.run([sys.executable, script, os.path.join(d, "murvelmate_en.ts"), tsv],
                             capture_output=True, text=True)
        read = lambda code: open(os.path.join(d, "murvelmate_%s.ts" % code), encoding="utf-8").read()
        expect = [
            ("en", "<translation>&amp;File</translation>"),
            ("en", "<translation>Replace</translation>"),  # the lines win over a finished entry
            ("en", "<translation>only &apos;%1&apos;</translation>"),
            ("de", "<translation>&amp;Datei</translation>"),
            ("de", "<translation>nur &apos;%1&apos;</translation>"),
            ("fr", "<translation>&amp;Fichier</translation>"),
            ("fr", "<translation>seulement « %1 »</translation>"),
            ("de", "<translation>Old</translation>"),  # a two-column line says nothing of German
        ]
        for code, text in expect:
            if text not in read(code):
                failures.append("%s lacks %s" % (code, text))
        if run.returncode != 0:
            failures.append("exit %d with every unfinished text filled: %s" % (run.returncode, run.stdout))
        # An unfinished text no line names is reported and fails the run.
        ts = read("de").replace("<translation>nur &apos;%1&apos;</translation>",
                                '<translation type="unfinished"></translation>')
        with open(os.path.join(d, "murvelmate_de.ts"), "w", encoding="utf-8") as f:
            f.write(ts)
        with open(tsv, "w", encoding="utf-8") as f:
            f.write("&Bestand\t&File\n")
        run = subprocess.run([sys.executable, script, os.path.join(d, "murvelmate_en.ts"), tsv],
                             capture_output=True, text=True)
        if run.returncode != 1 or "no German: \"alleen '%1'\"" not in run.stdout:
            failures.append("missing German not reported: %d %s" % (run.returncode, run.stdout))
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
