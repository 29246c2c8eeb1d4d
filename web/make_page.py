#!/usr/bin/env python3
"""Makes the one self-contained page: the template with the style, xterm.js, the program's
JavaScript, its WebAssembly (as base64 in an element of its own, which the page's script decodes
and compiles, so that nothing is fetched) and the page's own script (its files, joined in the
order given, without the lines that are only comments) filled in, and a Content-Security-Policy
that allows that one script by its hash, WebAssembly, inline style (xterm.js writes its own) and
nothing else.

    make_page.py --template T --scripts S... --style C --xterm DIR --program tavrel.js
                 --notices THIRD-PARTY-NOTICES --version V --output tavrel.html

The notices of what the page holds (xterm.js, Emscripten's runtime) go with it in a comment.
"""

import argparse
import base64
import hashlib
import os
import re


def read(path):
    with open(path, encoding="utf-8") as source:
        return source.read()


def without_source_map(code):
    """The code without its sourceMappingURL comment, which would name a file not shipped."""
    return re.sub(r"^//# sourceMappingURL=.*$", "", code, flags=re.M)


def without_comment_lines(code):
    """The page's own code without the lines that are only a comment: they are for its readers,
    and would be a third of what the page's own code weighs."""
    return "".join(line for line in code.splitlines(keepends=True)
                   if not line.lstrip().startswith("//"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--scripts", nargs="+", required=True)
    for option in ("template", "style", "xterm", "program", "notices", "version",
                   "output"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()

    with open(os.path.splitext(args.program)[0] + ".wasm", "rb") as wasm:
        binary = base64.b64encode(wasm.read()).decode()
    script = "\n".join([
        without_source_map(read(os.path.join(args.xterm, "lib", "xterm.js"))),
        without_source_map(read(args.program)),
    ] + [without_comment_lines(read(path)) for path in args.scripts])
    if "</script" in script.lower():
        raise SystemExit("make_page.py: the script holds </script")
    digest = base64.b64encode(hashlib.sha256(script.encode()).digest()).decode()
    policy = ("default-src 'none'; script-src 'sha256-%s' 'wasm-unsafe-eval'; "
              "style-src 'unsafe-inline'" % digest)
    style = read(os.path.join(args.xterm, "css", "xterm.css")) + read(args.style)
    notices = read(args.notices)
    notices = notices[notices.rindex("=" * 78, 0, notices.index("\n4. xterm.js\n")):]
    page = read(args.template)
    for name, value in (("NOTICES", notices), ("POLICY", policy), ("VERSION", args.version),
                        ("STYLE", style), ("PROGRAM", binary), ("SCRIPT", script)):
        page = page.replace("@%s@" % name, value)
    with open(args.output, "w", encoding="utf-8", newline="\n") as out:
        out.write(page)


if __name__ == "__main__":
    main()
