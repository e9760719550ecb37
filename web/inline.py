#!/usr/bin/env python3
"""Makes the page one file: the style, the compiled core (its WebAssembly
already inside it as base64) and the page's script put into the HTML, so that
it opens from a disk with nothing fetched."""
import sys


def main():
    html_path, css_path, module_path, app_path, out_path = sys.argv[1:6]
    with open(html_path, encoding="utf-8") as f:
        html = f.read()
    parts = {}
    for key, path in (("STYLE", css_path), ("MODULE", module_path), ("APP", app_path)):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        # Nothing inside may close the element it is put in.
        closing = "</style" if key == "STYLE" else "</script"
        if closing in text.lower():
            sys.exit(f"inline.py: {path} holds {closing}> and cannot be put inside the page")
        parts[key] = text
    for key, text in parts.items():
        marker = "/*" + key + "*/"
        if html.count(marker) != 1:
            sys.exit(f"inline.py: {html_path} must hold {marker} once")
        head, tail = html.split(marker)
        html = head + text + tail
    with open(out_path, "w", encoding="utf-8") as f:
        f.write(html)


if __name__ == "__main__":
    main()
