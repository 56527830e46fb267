#!/usr/bin/env python3
"""Independent reader of the save file: runs the C++ writer, unscrambles its localData.dat with the build's
storage key and key-mixing digits, parses it with Python's json module and checks the document."""
import argparse
import json
import os
import subprocess
import sys
import tempfile

SECTIONS = ["__storage", "__meta_string_lists", "__objects", "__ints"]


def effective_key(key, mix):
    assert len(key) == 8 and all(32 <= ord(c) <= 126 for c in key), "storage key must be 8 printable characters"
    assert len(mix) == 3 and mix.isdigit(), "key mix must be 3 digits"
    return bytes(ord(key[i]) ^ ord(mix[i % 3]) for i in range(8))


def unscramble(data, key):
    return bytes(b ^ key[i % len(key)] for i, b in enumerate(data))


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--writer", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--mix", required=True)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([args.writer, folder], check=True)
        check(sorted(os.listdir(folder)) == ["localData.dat"], "only the save file is left: %s" % os.listdir(folder))
        with open(os.path.join(folder, "localData.dat"), "rb") as f:
            data = f.read()

    check(all(b < 128 for b in data), "every scrambled byte is below 128")
    text = unscramble(data, effective_key(args.key, args.mix)).decode("ascii")
    pairs = json.loads(text, object_pairs_hook=lambda p: p)
    check([k for k, _ in pairs] == SECTIONS, "four members in order, got %s" % [k for k, _ in pairs])
    doc = json.loads(text)
    # Compact, pure-ASCII output: Python's own compact ASCII form of the parsed document is the same text.
    check(json.dumps(doc, separators=(",", ":"), ensure_ascii=True) == text, "no whitespace, escaping as expected")

    check(doc["__meta_string_lists"] == ["ownedSkins"], "list keys")
    check(sorted(doc["__ints"]) == ["currency", "currentLevel"], "int keys")
    check(doc["__objects"] == ["chest"], "record keys")

    s = doc["__storage"]
    expected_keys = {"currentLevel", "currency", "soundsEnabled", "levelMapOpened", "equippedSkin", "ownedSkins",
                     "crv.leaderboard.best", "crv.common.lastIdleCoinsTime", "tenth", "whole", "chest"}
    check(set(s) == expected_keys, "entries: %s" % sorted(s))
    check(s["currentLevel"] == 7 and type(s["currentLevel"]) is int, "int value")
    check(s["currency"] == -5, "negative int")
    check(s["soundsEnabled"] is True and s["levelMapOpened"] is False, "booleans")
    check(s["equippedSkin"] == "caf\u00e9 \u20ac \U0001F600 \"q\" \\ \n\t\x01\x7f", "text: %r" % s["equippedSkin"])
    check('\\ud83d\\ude00' in text and '\\u00e9' in text and '\\u007f' in text, "\\u escapes in lowercase hex")
    check(s["ownedSkins"] == ["default", "gold", "\u00e9"], "list of texts in order")
    check(s["crv.leaderboard.best"] == 9007199254740993, "64-bit integer exact")
    check(s["crv.common.lastIdleCoinsTime"] == 638400000000000000, "date as ticks")
    check(type(s["tenth"]) is float and '"tenth":0.1,' in text, "float in its shortest form")
    check(s["whole"] == 3 and type(s["whole"]) is int, "whole float without a decimal point")
    entry = json.loads(s["chest"], object_pairs_hook=lambda p: p)
    check([k for k, _ in entry] == ["type", "json"], "record entry members in order")
    entry = dict(entry)
    check(entry["type"] == "Corvane::Tests::ChestProgress", "record type name")
    check(json.loads(entry["json"]) == {"name": "silver \u00e9", "stars": 2}, "record fields")
    print("save file OK: %d bytes, %d entries" % (len(data), len(s)))


if __name__ == "__main__":
    main()
