#!/usr/bin/python3
"""Reads the running program's accessibility tree as a screen reader does.

Run under tests/support/atspi-session with the program's path: it presses
"Next Question" and "Answer" and reads the question area and, beside it,
the teacher window, walks the notebook's page tabs to a spin button, and works 1/2 + 1/3
in the fraction calculator. Exits 77 (skipped) without pyatspi.
"""

import re
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import Atspi, GLib
except ImportError:
    print("skipped: python3-pyatspi is missing", file=sys.stderr)
    sys.exit(77)

MAJOR_TABS = ["Area", "Date/Time", "Fraction", "Factors", "Formulas", "Geometry", "Integer", "Logic", "Metric",
              "Percent", "Perimeter", "Zingers"]


class Failure(Exception):
    pass


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except GLib.GError:
        return []


def find_all(node, predicate, depth=0):
    found = []
    if node is None or depth > 25:
        return found
    try:
        if predicate(node):
            found.append(node)
    except GLib.GError:
        return found
    for child in children(node):
        found += find_all(child, predicate, depth + 1)
    return found


def wait_for(what, probe, seconds=10):
    deadline = time.monotonic() + seconds
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("gave up waiting for " + what)
        time.sleep(0.2)


def role(node):
    return node.getRoleName()


def named(node, node_role, name):
    return role(node) == node_role and node.name == name


def find_one(root, node_role, name):
    found = find_all(root, lambda n: named(n, node_role, name))
    return found[0] if found else None


def press(node, modal=False):
    # A press that opens a modal dialog answers only when the dialog closes.
    if modal:
        Atspi.set_timeout(1000, -1)
    try:
        node.queryAction().doAction(0)
    except GLib.GError:
        if not modal:
            raise
    finally:
        if modal:
            Atspi.set_timeout(-1, -1)


def check(condition, message):
    if not condition:
        raise Failure(message)


def the_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name == "quizzle":
            return app
    return None


def reading(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def question_and_answer(app):
    next_button = wait_for("Next Question", lambda: find_one(app, "push button", "Next Question"))
    area = next_button.parent
    check(role(area) == "paragraph" and area.name == "Question",
          "the question area is a %s named %r, not a paragraph named 'Question'" % (role(area), area.name))
    # Kinds without a drawer yet draw nothing; the next question may.
    for _ in range(40):
        press(next_button)
        try:
            question = wait_for("a question", lambda: reading(area), 2)
            break
        except Failure:
            continue
    else:
        raise Failure("no question was ever read")
    check(re.search(r"[0-9A-Za-z]", question), "the question reads " + repr(question))
    check("Answer:" not in question, "the answer is read before Answer: " + repr(question))
    check(area.getState().contains(pyatspi.STATE_FOCUSABLE), "the question area cannot take the focus")
    # The teacher's answer is a panel of its own, outside the question area.
    panel = find_one(app, "panel", "Teacher answer")
    check(panel, "no panel reads 'Teacher answer'")
    check(not find_all(area, lambda n: named(n, "panel", "Teacher answer")),
          "the teacher window is inside the question area")
    check(not panel.getState().contains(pyatspi.STATE_FOCUSABLE), "the teacher window takes the focus")
    teachers = find_all(panel, lambda n: role(n) == "label" and n.name)
    check(teachers, "the teacher window reads nothing")
    print("question:", question)
    print("teacher:", teachers[0].name)

    press(find_one(app, "push button", "Answer"))
    answered = wait_for("the answer", lambda: "Answer:" in reading(area) and reading(area))
    check(answered.startswith(question), "the question changed with its answer: " + repr(answered))
    print("answered:", answered)


def notebook(app):
    press(find_one(app, "menu item", "Profile"))
    # The help window has page tabs of its own.
    book = wait_for("the notebook's page tabs", lambda: next(iter(find_all(
        app, lambda n: role(n) == "page tab list" and find_one(n, "page tab", "Area"))), None))
    tabs = [n for n in children(book) if role(n) == "page tab"]
    names = [t.name for t in tabs]
    check(names[:len(MAJOR_TABS)] == MAJOR_TABS, "the major tabs read " + repr(names))
    selected = [t.name for t in tabs if t.getState().contains(pyatspi.STATE_SELECTED)]
    check(selected == ["Area"], "the selected tabs are " + repr(selected))

    press(tabs[MAJOR_TABS.index("Integer")])
    check(book.name == "Topics", "the notebook's tab list is named " + repr(book.name))
    plus = wait_for("the Integer page's minor tabs", lambda: find_one(book, "page tab", "Addition"))
    press(plus)
    for label in ("Min a", "Max a", "Min b", "Max b"):
        wait_for("the spin button " + label, lambda: [
            n for n in find_all(book, lambda n: named(n, "spin button", label))
            if n.getState().contains(pyatspi.STATE_SHOWING)])
    print("notebook:", names)


def calculator(app):
    press(find_one(app, "menu item", "Fraction Calc"), modal=True)
    plus = wait_for("the calculator", lambda: find_one(app, "push button", "plus"))
    dialog = plus.parent
    for name in ("minus", "times", "divided by"):
        check(find_one(dialog, "push button", name), "no calculator button reads " + name)
    spins = [n for n in children(dialog) if role(n) == "spin button"]
    check(len(spins) == 6, "the calculator has %d spin buttons" % len(spins))
    for spin, value in zip(spins, (0, 1, 2, 0, 1, 3)):
        spin.queryValue().currentValue = value
    press(plus)
    wait_for("the display to read 5 over 6", lambda: find_one(dialog, "label", "5 over 6."))
    print("calculator: 5 over 6.")


def main():
    if len(sys.argv) != 2:
        print("usage: atspi_tree_test.py PROGRAM", file=sys.stderr)
        return 2
    program = subprocess.Popen([sys.argv[1]])
    try:
        app = wait_for("the program on the accessibility bus", the_application, 30)
        press(wait_for("product information", lambda: find_one(app, "push button", "OK")))
        question_and_answer(app)
        notebook(app)
        calculator(app)
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        return 1
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
    return 0


if __name__ == "__main__":
    sys.exit(main())
