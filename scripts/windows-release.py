#!/usr/bin/env python3
"""The licence files and the zip of the Windows release; the licence list comes from what
Qt's own build says went into each DLL.

  windows-release.py collect SRC DEST
      keeps Qt's attribution files (qt_attribution.json), the licence texts they name,
      LICENSES/ and debian/copyright of the qt6-base source tree SRC, under DEST
  windows-release.py inputs SRC BUILD TARGET
      prints the files of SRC, relative to it, that went into TARGET of the ninja build
      BUILD: the sources of its objects and of the static libraries linked in, each with
      the headers the compiler read, and the files of the resources compiled in
  windows-release.py notice ATTRIBUTION OUT INPUTS...
      writes OUT/Qt-Drittanbieter-third-party.txt and OUT/qt-third-party/ for the
      attribution entries whose files are among the INPUTS lists (one per shipped DLL)
  windows-release.py zip OUT FOLDER EPOCH
      packs FOLDER (with its name) into the zip OUT: sorted entries, every time EPOCH
"""
import json
import os
import shutil
import subprocess
import sys
import time
import zipfile


def attributions(root):
    """(folder of the file relative to root, file, entry) of every attribution entry."""
    for folder, _, files in sorted(os.walk(root)):
        if "qt_attribution.json" not in files:
            continue
        path = os.path.join(folder, "qt_attribution.json")
        with open(path, encoding="utf-8") as f:
            # Qt's files have line breaks inside strings.
            data = json.loads(f.read(), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            yield os.path.relpath(folder, root), path, entry


def licence_files(entry):
    return entry.get("LicenseFile", "").split()


def collect(src, dest):
    keep = ["debian/copyright"]
    keep += [os.path.join("LICENSES", name) for name in os.listdir(os.path.join(src, "LICENSES"))]
    for folder, path, entry in attributions(src):
        keep.append(os.path.relpath(path, src))
        keep += [os.path.normpath(os.path.join(folder, name)) for name in licence_files(entry)]
    for name in sorted(set(keep)):
        os.makedirs(os.path.dirname(os.path.join(dest, name)), exist_ok=True)
        shutil.copyfile(os.path.join(src, name), os.path.join(dest, name))


def query(build, path):
    """The rule that makes path and that rule's inputs, as ninja's graph has them."""
    out = subprocess.run(["ninja", "-C", build, "-t", "query", path], check=True,
                         capture_output=True, text=True).stdout.splitlines()
    rule, inputs, section = None, [], None
    for line in out[1:]:
        if line.startswith("  input: "):
            rule, section = line.split(": ", 1)[1], "in"
        elif line.startswith("  outputs:"):
            section = "out"
        elif section == "in" and line.startswith("    "):
            name = line.strip()
            if not name.startswith("|"):
                inputs.append(name)
    return rule, inputs


def inputs(src, build, target):
    src = os.path.realpath(src)
    files, objects, todo = set(), [], [target]
    # Into the static libraries linked in, not into the DLLs linked against.
    while todo:
        _, names = query(build, todo.pop())
        for name in names:
            if name.endswith((".obj", ".res")):
                objects.append(name)
            elif name.endswith(".a") and "STATIC_LIBRARY" in (query(build, name)[0] or ""):
                todo.append(name)
    for obj in objects:
        for name in query(build, obj)[1]:
            files.add(name)
            # A generated source (resources, moc): the files it was generated from.
            rule, made_from = query(build, name)
            if rule and rule != "phony":
                files.update(made_from)
    deps = subprocess.run(["ninja", "-C", build, "-t", "deps", *objects], check=True,
                          capture_output=True, text=True).stdout
    files.update(line.strip() for line in deps.splitlines() if line.startswith("    "))
    for name in sorted(files):
        path = os.path.realpath(os.path.join(build, name))
        if path.startswith(src + os.sep):
            print(os.path.relpath(path, src))


def used_by(folder, entry, inputs):
    """The shipped DLLs holding a file of the entry: its Files, its Path, else its folder."""
    names = entry.get("Files", "").replace(",", " ").split()
    if names:
        wanted = {os.path.normpath(os.path.join(folder, n)) for n in names}
        match = lambda f: f in wanted
    else:
        base = os.path.normpath(os.path.join(folder, entry.get("Path", ".")))
        match = lambda f: f == base or f.startswith(base + os.sep)
    # A header of the folder that every DLL includes does not put the code in all of them:
    # the DLLs compiling a source file of it, where there are any.
    compiled = [dll for dll, files in inputs.items() if any(match(f) and not f.endswith((".h", ".hpp")) for f in files)]
    included = [dll for dll, files in inputs.items() if any(match(f) for f in files)]
    return sorted(compiled or included)


def notice(attribution, out, input_lists):
    inputs = {}
    for path in input_lists:
        with open(path, encoding="utf-8") as f:
            inputs[os.path.basename(path)[: -len(".txt")]] = [line.strip() for line in f if line.strip()]
    texts = os.path.join(out, "qt-third-party")
    os.makedirs(texts, exist_ok=True)
    lines = [
        "Fremdcode in den Qt-DLLs dieser Ausgabe / Third-party code in this release's Qt DLLs",
        "",
        "Genommen aus den Attributionsdateien (qt_attribution.json) des gebauten qt6-base, nur",
        "die Einträge, deren Dateien in die mitgelieferten DLLs übersetzt wurden.",
        "Taken from the attribution files (qt_attribution.json) of the qt6-base that was built,",
        "only the entries whose files were compiled into the DLLs shipped here.",
        "",
    ]
    for folder, path, entry in attributions(attribution):
        dlls = used_by(folder, entry, inputs)
        if not dlls:
            continue
        ident = entry["Id"]
        lines.append(f"{entry.get('Name', ident)}" + (f" {entry['Version']}" if entry.get("Version") else ""))
        ids = f" ({entry['LicenseId']})" if entry.get("LicenseId") else ""
        lines.append(f"  Lizenz / licence: {entry.get('License', '')}{ids}")
        for copyright in entry.get("Copyright", "").splitlines():
            lines.append(f"  {copyright.strip()}")
        if entry.get("Homepage"):
            lines.append(f"  {entry['Homepage']}")
        lines.append(f"  in: {', '.join(dlls)}")
        lines.append(f"  Quelle / from: qt6-base/{os.path.relpath(path, attribution)}")
        names = licence_files(entry)
        if names:
            with open(os.path.join(texts, f"{ident}.txt"), "w", encoding="utf-8") as text:
                for name in names:
                    with open(os.path.join(attribution, folder, name), encoding="utf-8", errors="replace") as f:
                        text.write(f.read().rstrip("\n") + "\n\n")
            lines.append(f"  Text: qt-third-party/{ident}.txt")
        lines.append("")
    with open(os.path.join(out, "Qt-Drittanbieter-third-party.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def pack(out, folder, epoch):
    # Zip times are local and start in 1980: UTC, and no earlier than that.
    stamp = time.gmtime(max(int(epoch), 315532800))[:6]
    parent = os.path.dirname(os.path.abspath(folder))
    names = []
    for base, dirs, files in os.walk(folder):
        names.append(base + "/")
        names += [os.path.join(base, f) for f in files]
    with zipfile.ZipFile(out, "w") as z:
        for name in sorted(names):
            arc = os.path.relpath(name, parent) + ("/" if name.endswith("/") else "")
            info = zipfile.ZipInfo(arc, stamp)
            info.create_system = 3
            if arc.endswith("/"):
                info.external_attr = (0o40755 << 16) | 0x10
                z.writestr(info, b"")
            else:
                info.external_attr = 0o100644 << 16
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(name, "rb") as f:
                    z.writestr(info, f.read(), compresslevel=9)


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    if command == "collect":
        collect(*args)
    elif command == "inputs":
        inputs(*args)
    elif command == "notice":
        notice(args[0], args[1], args[2:])
    elif command == "zip":
        pack(*args)
    else:
        sys.exit(__doc__)
