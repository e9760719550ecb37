#!/usr/bin/env python3
"""Makes the page's texts in every language from the program's catalogue:
the Greek source texts that web/texts.js names (with the context each is
held under) and their translations in translations/*.ts. Writes them as an
ES module for the page's script:
    texts.py web/texts.js translations/diathlasi_en.ts ... -o catalogue.js
With --lesson FILE ..., the words of the lesson the core draws too, read from
the window's own code: each `XTexts translated_..._texts()` there sets the
fields of the struct XTexts with QCoreApplication::translate, and the text
of field f goes to the core under the name "XTexts.f".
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
CPP_STRING = r'"(?:[^"\\]|\\.)*"'
# A function of the window's that gives a struct of the lesson's words.
LESSON_FUNCTION = re.compile(r"^(\w+Texts) translated_\w+_texts\(\) \{\n(.*?)^\}", re.M | re.S)
# One field of it set to a translated text.
LESSON_FIELD = re.compile(r"\bt\.(\w+)\s*=\s*(?:words\(\s*)?QCoreApplication::translate\(\s*(" + CPP_STRING +
                          r")\s*,\s*((?:" + CPP_STRING + r"\s*)+)\)", re.S)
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


def cpp_string(literals):
    """The text of adjacent C++ string literals, joined."""
    return "".join(unescape(m[1:-1]) for m in re.findall(CPP_STRING, literals))


def read_lesson_sources(paths):
    """{"XTexts.field": (context, source)} from the window's code."""
    out = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            code = f.read()
        for struct, body in LESSON_FUNCTION.findall(code):
            for field, context, source in LESSON_FIELD.findall(body):
                out[f"{struct}.{field}"] = (cpp_string(context), cpp_string(source))
    return out


def translate(sources, catalogues, what, faults):
    """{language: {key: text}}, the Greek sources first; a text with no
    finished translation in a language goes to `faults`."""
    texts = {"el": {key: source for key, (_, source) in sources.items()}}
    for path in catalogues:
        language = language_of(path)
        catalogue = read_catalogue(path)
        texts[language] = {}
        for key, where in sources.items():
            if where in catalogue:
                texts[language][key] = catalogue[where]
            else:
                faults.append(f"{path}: no translation of «{where[1]}» ({where[0]}), {what} {key}")
    return texts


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
    parser.add_argument("--lesson", nargs="*", default=[])
    args = parser.parse_args()

    sources = read_sources(args.sources)
    faults = []
    texts = translate(sources, args.catalogues, "the page's", faults)
    lesson = translate(read_lesson_sources(args.lesson), args.catalogues, "the lesson's", faults)
    if args.lesson and not lesson["el"]:
        faults.append(f"no texts of the lesson in {' '.join(args.lesson)}")
    for key in sorted(used_keys(args.used) - set(sources)):
        faults.append(f"{args.sources}: the page uses the text {key}, which is not there")
    if faults:
        sys.exit("texts.py: " + "\ntexts.py: ".join(faults))
    if args.output:
        with open(args.output, "w", encoding="utf-8") as f:
            f.write("// Made by web/texts.py from web/texts.js and translations/*.ts: not to be edited.\n")
            f.write("export const TEXTS = " + json.dumps(texts, ensure_ascii=False, indent=1, sort_keys=True) + ";\n")
            f.write("export const LESSON_TEXTS = " + json.dumps(lesson, ensure_ascii=False, indent=1, sort_keys=True) +
                    ";\n")


if __name__ == "__main__":
    main()
