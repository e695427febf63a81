#!/usr/bin/env python3
"""Every text the sources mark for translation is translated in each
language that ships.

usage: check_catalogues.py LUPDATE SOURCE_DIR

Runs lupdate over the tree, as the quizzle_lupdate target does, into a
catalogue of its own, and holds each translations/quizzle_<ll>.ts to it. A
language ships once its catalogue has no unfinished entry left; until then
it is skipped with a note. Exit 0 when every shipped language is complete,
1 when one lacks a text, 77 when no language ships yet.
"""
import glob
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ALIASES = "QT_TRANSLATE_NOOP+=NLS_TEXT,translate+=WinNlsText,translate+=WinNlsPlural"
DIRS = ["answers", "calculator", "engine", "platform", "profile", "progress", "questions", "resources", "shell",
        "tools", "worksheet"]


def messages(path):
    """(context, source, disambiguation) -> whether its translation is finished."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            key = (name, message.findtext("source", ""), message.findtext("comment", ""))
            translation = message.find("translation")
            finished = translation is not None and translation.get("type") not in ("unfinished", "vanished",
                                                                                  "obsolete")
            if finished and message.get("numerus") == "yes":
                finished = all((form.text or "") for form in translation.iter("numerusform"))
            elif finished:
                finished = bool(translation.text)
            found[key] = finished
    return found


def main():
    lupdate, source = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as folder:
        fresh = os.path.join(folder, "quizzle_xx.ts")
        subprocess.run([lupdate, "-silent", "-tr-function-alias", ALIASES, "-extensions", "cpp,h", "-locations",
                        "none", *DIRS, "-ts", fresh], cwd=source, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        wanted = messages(fresh)
    if not wanted:
        print("lupdate found no text in the tree: the aliases no longer match the lookup")
        return 1
    shipped = 0
    failed = False
    for path in sorted(glob.glob(os.path.join(source, "translations", "quizzle_*.ts"))):
        language = os.path.basename(path)[len("quizzle_"):-len(".ts")]
        if language == "en":
            continue
        have = messages(path)
        unfinished = sum(1 for finished in have.values() if not finished)
        if unfinished:
            print(f"{language}: skipped, {unfinished} of {len(have)} texts not yet translated")
            continue
        shipped += 1
        missing = [key for key in wanted if not have.get(key)]
        for context, text, comment in missing:
            print(f"{language}: no translation of [{context}] {text!r}" + (f" ({comment})" if comment else ""))
        if missing:
            failed = True
            print(f"{language}: {len(missing)} texts untranslated; run the quizzle_lupdate target and translate them")
        else:
            print(f"{language}: all {len(wanted)} texts translated")
    if failed:
        return 1
    return 0 if shipped else 77


if __name__ == "__main__":
    sys.exit(main())
