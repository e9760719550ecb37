#!/usr/bin/env python3
"""Makes the page's texts in every language from the program's catalogue:
the Greek source texts that web/texts.js names (with the context each is
held under) and their translations in translations/*.ts. Writes them as an
ES module for the page's script:
    texts.py web/texts.js translations/diathlasi_en.ts ... -o catalogue.js
A text without a finished translation in a language stops the build, as
does (with --used FILE ...) a text the page's files ask for that
web/texts.js does not name."""
import argparse
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

ENTRY = re.compile(r"^\s*(\w+): QT_TRANSLATE_NOOP\('([^']*)', '((?:[^'\\]|\\.)*)'\),\s*$", re.M)
ESCAPES = {"n": "\n", "t": "\t", "'": "'", '"': '"', "\\": "\\"}
# A text's key where the page's script and HTML use it.
USED = (re.compile(r"\bT\.(\w+)"), re.compile(r'data-t="(\w+)"'))


def unescape(text):
    return re.sub(r"\\(u[0-9a-fA-F]{4}|.)",
                  lambda m: chr(int(m.group(1)[1:], 16)) if m.group(1)[0] == "u" and len(m.group(1)) == 5
                  else ESCAPES.get(m.group(1), m.group(1)), text)


def read_sources(path):
    with open(path, encoding="utf-8") as f:
        entries = ENTRY.findall(f.read())
    if not entries:
        sys.exit(f"texts.py: no texts in {path}")
    return {key: (context, unescape(source)) for key, context, source in entries}


def read_catalogue(path):
    """{(context, source): translation} for the finished translations."""
    out = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            t = message.find("translation")
            if t is None or t.get("type") in ("unfinished", "vanished", "obsolete") or not t.text:
                continue
            out[(name, message.findtext("source"))] = t.text
    return out


def language_of(path):
    m = re.search(r"_([a-z]{2,3})\.ts$", os.path.basename(path))
    if not m:
        sys.exit(f"texts.py: {path}: the file's name does not end in _LANGUAGE.ts")
    return m.group(1)


def used_keys(paths):
    keys = set()
    for path in paths:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for pattern in USED:
            keys.update(pattern.findall(text))
    return keys


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sources")
    parser.add_argument("catalogues", nargs="+")
    parser.add_argument("-o", "--output")
    parser.add_argument("--used", nargs="*", default=[])
    args = parser.parse_args()

    sources = read_sources(args.sources)
    texts = {"el": {key: source for key, (_, source) in sources.items()}}
    faults = []
    for path in args.catalogues:
        language = language_of(path)
        catalogue = read_catalogue(path)
        texts[language] = {}
        for key, where in sources.items():
            if where in catalogue:
                texts[language][key] = catalogue[where]
            else:
                faults.append(f"{path}: no translation of «{where[1]}» ({where[0]}), the page's {key}")
    for key in sorted(used_keys(args.used) - set(sources)):
        faults.append(f"{args.sources}: the page uses the text {key}, which is not there")
    if faults:
        sys.exit("texts.py: " + "\ntexts.py: ".join(faults))
    if args.output:
        with open(args.output, "w", encoding="utf-8") as f:
            f.write("// Made by web/texts.py from web/texts.js and translations/*.ts: not to be edited.\n")
            f.write("export const TEXTS = " + json.dumps(texts, ensure_ascii=False, indent=1, sort_keys=True) + ";\n")


if __name__ == "__main__":
    main()
