#!/usr/bin/python3
"""Writes a credits file (.rba) of NODES sections and entries for the whole-process measurements.

The credits look like those of a game that thanks many people: sections of 3 to 8 entries,
"Name als Rolle" entries long enough that many roles drop to the next line, umlauts and now and
then a script command. The same NODES always gives the same file.

    bench/make-credits.py 10000 lang.rba
    bench/make-credits.py --short 200000 riesig.rba   (one-word entries: many nodes, few bytes)
"""

import argparse

SECTIONS = ["Grafik", "\\x Musik", "Story", "\\k Betatester", "Programmierung", "Dank an"]
FIRST = ["Jürgen", "Anna", "Ben", "Clara", "Dieter", "Eva", "Jörg", "Özlem", "Maximilian"]
LAST = ["Berger", "Schulz", "Winter", "Müller", "Wagner", "Becker", "Hoffmann"]
ROLES = ["Charsets und Facesets", "Chipsets", "Komposition", "Dialoge und Texte", "Kampfsystem",
         "Tests", "Leveldesign"]

# Terminators of the runs in a credits file.
TITLE1, TITLE2, SECTION, ENTRY = b"\x00", b"\x01", b"\x02", b"\x03"


def entry_text(i, short):
    name = FIRST[i % len(FIRST)]
    if short:
        return name
    name += " " + LAST[(i // 2) % len(LAST)]
    if i % 17 == 0:
        return "\\x " + name
    return name + " als " + ROLES[(i // 3) % len(ROLES)]


def credits(nodes, short):
    runs = [("Mein Spiel", TITLE1), ("Credits", TITLE2)]
    entries_left = 0
    for i in range(nodes):
        if entries_left == 0:
            runs.append((SECTIONS[i % len(SECTIONS)], SECTION))
            entries_left = 3 + (i * 7) % 6
            continue
        runs.append((entry_text(i, short), ENTRY))
        entries_left -= 1
    return b"".join(text.encode("cp1252") + end for text, end in runs)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--short", action="store_true", help="one-word entries")
    parser.add_argument("nodes", type=int)
    parser.add_argument("output")
    args = parser.parse_args()
    with open(args.output, "wb") as file:
        file.write(credits(args.nodes, args.short))


if __name__ == "__main__":
    main()
