#!/usr/bin/env python3
"""Makes the page one file: the style, the compiled core (its WebAssembly
already inside it as base64) and the page's script put into the HTML, so that
it opens from a disk with nothing fetched.

The script is written as ES modules (web/app/); a page opened from a disk may
not load modules from beside it, so they are bundled here into one script:
each module becomes a function that returns what it exports, called once, in
an order where every module comes after those it imports."""
import os
import re
import sys

IMPORT = re.compile(r"^import\s*\{([^}]*)\}\s*from\s*'\./([\w.-]+)\.js';[ \t]*$", re.M)
EXPORT_DECL = re.compile(r"^export\s+(?:async\s+)?(?:function\*?|class|const|let)\s+([A-Za-z_$][\w$]*)", re.M)
EXPORT_LIST = re.compile(r"^export\s*\{([^}]*)\};[ \t]*$", re.M)


def names(text):
    return [n.strip() for n in text.split(",") if n.strip()]


def bind(name):
    """`a as b` imported: `a: b` destructured."""
    parts = name.split()
    return f"{parts[0]}: {parts[2]}" if len(parts) == 3 and parts[1] == "as" else name


def read_module(folders, name, modules, order, trail=()):
    if name in modules:
        return
    if name in trail:
        sys.exit("inline.py: the modules import each other in a circle: " + " -> ".join(trail + (name,)))
    paths = [os.path.join(folder, name + ".js") for folder in folders]
    path = next((p for p in paths if os.path.exists(p)), None)
    if path is None:
        sys.exit(f"inline.py: no module {name}.js in " + ", ".join(folders))
    with open(path, encoding="utf-8") as f:
        text = f.read()
    imports = IMPORT.findall(text)
    for _, dep in imports:
        read_module(folders, dep, modules, order, trail + (name,))
    exported = EXPORT_DECL.findall(text)
    for listed in EXPORT_LIST.findall(text):
        exported += names(listed)
    body = IMPORT.sub(lambda m: "const { " + ", ".join(bind(s) for s in names(m.group(1))) +
                      " } = modules['" + m.group(2) + "'];", text)
    body = EXPORT_LIST.sub("", body)
    body = re.sub(r"^export\s+", "", body, flags=re.M)
    left = re.search(r"^\s*(import|export)\b.*$", body, re.M)
    if left:
        sys.exit(f"inline.py: {path}: an import or export this bundler does not read: {left.group(0).strip()}")
    modules[name] = (body, exported)
    order.append(name)


def bundle(entry, more_folders):
    folder, file = os.path.split(entry)
    modules, order = {}, []
    read_module([folder] + more_folders, file[:-3] if file.endswith(".js") else file, modules, order)
    out = ["'use strict';", "(function () {", "const modules = {};"]
    for name in order:
        body, exported = modules[name]
        out.append(f"// --- {name}.js")
        out.append(f"modules['{name}'] = (function () {{")
        out.append(body.rstrip("\n"))
        out.append("return { " + ", ".join(exported) + " };")
        out.append("})();")
    out.append("})();")
    return "\n".join(out) + "\n"


def main():
    # Modules made at build time (the texts) are looked for after the
    # script's own folder in the folders that follow.
    html_path, css_path, module_path, app_path, out_path = sys.argv[1:6]
    more_folders = sys.argv[6:]
    with open(html_path, encoding="utf-8") as f:
        html = f.read()
    parts = {}
    for key, path in (("STYLE", css_path), ("MODULE", module_path), ("APP", app_path)):
        if key == "APP":
            text = bundle(path, more_folders)
        else:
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
