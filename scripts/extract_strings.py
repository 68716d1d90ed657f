#!/usr/bin/env python3
"""Makes po/redline.pot from the texts in src/, and checks the catalogue.

The texts are the string literals given to platform::Tr, TrC, TrN, TrNC,
TrNoop and TrNoopC (xgettext reads them, with the comments marked TRANSLATORS: above
them). A call whose text is not a literal is an error: the extractor would
not see it and the text would never be translated.

    scripts/extract_strings.py            # rewrite po/redline.pot, merge it into po/*.po
    scripts/extract_strings.py --check    # change nothing; exit 1 when something drifted
    scripts/extract_strings.py --check --root DIR   # another tree's src/ and po/

The check fails when the .pot is out of date with the code, when a call
passes a non-literal, when a .po misses an entry of the .pot or keeps one the
.pot no longer has (obsolete or stale), holds a fuzzy entry, gives a plural
entry another number of forms than its Plural-Forms says, or does not pass
msgfmt --check. Untranslated entries are allowed (they show in English) and
are counted.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
KEYWORDS = ["Tr", "TrC:1c,2", "TrN:1,2", "TrNC:1c,2,3", "TrNoop", "TrNoopC:1c,2"]
# Where the functions are declared and defined: their parameters are not texts.
DEFINITIONS = os.path.join("src", "platform", "i18n")
CALL = re.compile(r"(?<![\w.>])(?:platform::|::)?(TrNC|TrN|TrC|TrNoopC|TrNoop|Tr)\s*\(\s*")
LITERAL_START = re.compile(r'(?:u8)?"')


def sources():
    out = []
    for root, _, files in sorted(os.walk(os.path.join(ROOT, "src"))):
        for name in files:
            if name.endswith((".h", ".cpp")):
                out.append(os.path.relpath(os.path.join(root, name), ROOT))
    return sorted(out)


def strip_comments_and_strings(text):
    """Blanks comments and the insides of literals, keeping offsets and quotes."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == '"' and i > 0 and text[i - 1] == "R" and (i < 2 or not text[i - 2].isalnum()
                                                            or text[i - 2] in "uUL8"):
            # A raw literal: R"delim( ... )delim", quotes and all inside.
            open_paren = text.find("(", i)
            delim = text[i + 1:open_paren] if open_paren >= 0 else ""
            end = text.find(")" + delim + '"', open_paren + 1) if open_paren >= 0 else -1
            j = n if end < 0 else end + len(delim) + 2
            out.append('"' + re.sub(r"[^\n]", " ", text[i + 1:j - 1]) + ('"' if end >= 0 else ""))
            i = j
        elif c == "'" and i > 0 and text[i - 1].isalnum():
            out.append(c)  # a digit separator, 1'000'000
            i += 1
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def non_literal_calls(files):
    problems = []
    for path in files:
        if path.startswith(DEFINITIONS + os.sep):
            continue
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            code = strip_comments_and_strings(f.read())
        for m in CALL.finditer(code):
            rest = code[m.end():]
            if not LITERAL_START.match(rest):
                line = code.count("\n", 0, m.start()) + 1
                problems.append(f"{path}:{line}: {m.group(1)}() is given something other than a "
                                f"string literal; the catalogue cannot see it (mark the text "
                                f"with TrNoop where it is written and use TrRuntime)")
    return problems


def run_xgettext(files, out):
    args = ["xgettext", "--language=C++", "--from-code=UTF-8", "--add-comments=TRANSLATORS:",
            "--sort-by-file", "--no-wrap", "--add-location=file", "--package-name=redline",
            "-o", out]
    args += [f"--keyword={k}" for k in KEYWORDS]
    result = subprocess.run(args + files, cwd=ROOT, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"xgettext failed:\n{result.stderr}")
    # The creation date would make every run a change.
    with open(out, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r'"POT-Creation-Date: [^"]*"\n', "", text)
    text = text.replace("charset=CHARSET", "charset=UTF-8")
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


def unquote(s):
    return s[1:-1]


def parse_po(path):
    """Entries as dicts: ctx, id, plural, strs (list), fuzzy, obsolete."""
    entries = []
    cur = None
    field = None

    def flush():
        if cur is not None and "id" in cur:
            entries.append(cur)

    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for raw in lines:
        line = raw.strip()
        obsolete = line.startswith("#~")
        if obsolete:
            line = line[2:].strip()
        if not line:
            flush()
            cur, field = None, None
            continue
        if cur is None:
            cur = {"ctx": None, "plural": None, "strs": {}, "fuzzy": False, "obsolete": False}
        if obsolete:
            cur["obsolete"] = True
        if line.startswith("#,"):
            cur["fuzzy"] |= "fuzzy" in line
            continue
        if line.startswith("#"):
            continue
        m = re.match(r'(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d+)\])?)\s+(".*")$', line)
        if m:
            key, index, value = m.group(1), m.group(2), unquote(m.group(3))
            if key == "msgctxt":
                field = ("ctx",)
                cur["ctx"] = value
            elif key == "msgid":
                field = ("id",)
                cur["id"] = value
            elif key == "msgid_plural":
                field = ("plural",)
                cur["plural"] = value
            else:
                i = int(index) if index is not None else 0
                field = ("strs", i)
                cur["strs"][i] = value
        elif line.startswith('"') and field:
            value = unquote(line)
            if field[0] == "strs":
                cur["strs"][field[1]] += value
            else:
                cur[field[0]] = (cur[field[0]] or "") + value
    flush()
    return entries


def key(e):
    return (e["ctx"], e["id"])


def header_forms(entries):
    for e in entries:
        if e["id"] == "" and e["ctx"] is None:
            m = re.search(r"nplurals\s*=\s*(\d+)", e["strs"].get(0, ""))
            return int(m.group(1)) if m else 2
    return 2


def check(pot_path):
    problems = []
    files = sources()
    problems += non_literal_calls(files)
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, "redline.pot")
        run_xgettext(files, fresh)
        want = {key(e): e for e in parse_po(fresh) if e["id"] != ""}
    if not os.path.exists(pot_path):
        return problems + [f"{pot_path} is missing: run scripts/extract_strings.py"]
    have = {key(e): e for e in parse_po(pot_path) if e["id"] != ""}
    for k in sorted(set(want) - set(have), key=str):
        problems.append(f"redline.pot lacks {k[1]!r}" + (f" (context {k[0]!r})" if k[0] else "")
                        + ": run scripts/extract_strings.py")
    for k in sorted(set(have) - set(want), key=str):
        problems.append(f"redline.pot still has {k[1]!r}, which the code no longer uses: "
                        f"run scripts/extract_strings.py")
    for k in set(want) & set(have):
        if want[k]["plural"] != have[k]["plural"]:
            problems.append(f"redline.pot has another plural for {k[1]!r}: run scripts/extract_strings.py")

    po_dir = os.path.dirname(pot_path)
    for name in sorted(os.listdir(po_dir)):
        if not name.endswith(".po"):
            continue
        path = os.path.join(po_dir, name)
        entries = parse_po(path)
        forms = header_forms(entries)
        live = {key(e): e for e in entries if e["id"] != "" and not e["obsolete"]}
        untranslated = 0
        for e in entries:
            label = f"{name}: {e['id']!r}"
            if e["obsolete"]:
                problems.append(f"{label} is obsolete (#~): delete it")
            elif e["fuzzy"] and e["id"] != "":
                problems.append(f"{label} is fuzzy: check the translation and remove the flag")
            elif e["id"] != "" and key(e) not in want:
                problems.append(f"{label} is not in the code: run scripts/extract_strings.py")
            elif e["plural"] is not None and len(e["strs"]) != forms:
                problems.append(f"{label} has {len(e['strs'])} plural forms, the language {forms}")
            if e["id"] != "" and not e["obsolete"] and not all(e["strs"].values()):
                untranslated += 1
        for k in sorted(set(want) - set(live), key=str):
            problems.append(f"{name} lacks {k[1]!r}: run scripts/extract_strings.py")
        result = subprocess.run(["msgfmt", "--check", "-o", os.devnull, path],
                                capture_output=True, text=True)
        if result.returncode != 0:
            problems.append(f"{name} fails msgfmt --check:\n{result.stderr.strip()}")
        print(f"{name}: {len(live)} entries, {untranslated} untranslated")
    return problems


def update(pot_path):
    files = sources()
    problems = non_literal_calls(files)
    run_xgettext(files, pot_path)
    po_dir = os.path.dirname(pot_path)
    for name in sorted(os.listdir(po_dir)):
        if name.endswith(".po"):
            subprocess.run(["msgmerge", "--quiet", "--update", "--backup=none", "--no-wrap",
                            "--no-fuzzy-matching",
                            "--sort-by-file", "--add-location=file", os.path.join(po_dir, name),
                            pot_path], check=True)
    return problems


def main():
    global ROOT
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="change nothing; report drift")
    parser.add_argument("--root", default=ROOT, help="the tree whose src/ and po/ to use")
    args = parser.parse_args()
    ROOT = os.path.abspath(args.root)
    pot = os.path.join(ROOT, "po", "redline.pot")
    problems = check(pot) if args.check else update(pot)
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
