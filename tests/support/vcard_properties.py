"""Reads two vCard files with vobject, a reader that is not ours, and prints as JSON every
property of the first that the second does not hold with the same value and meaning.

Both files are taken as a multiset of properties, whatever their contacts' order. What may
differ without changing the meaning is set aside: folding and order; the character set and
coding a value was written in; "TYPE=pref" against "PREF=1"; a type named bare (2.1) or in
TYPE; a picture's media type and coding, as long as its bytes are the same; a date written
with or without its hyphens; a property that holds nothing.

Usage: vcard_properties.py <input.vcf> <output.vcf>
"""

import base64
import collections
import json
import sys
import urllib.parse

import vobject
import vobject.vcard


def _whole_text(decode):
    # vobject 0.9.6 keeps a text value only up to its first unescaped comma: "a,b" would be
    # "a", and a photo's data address would lose its data. Such a comma is the value's own.
    def whole(cls, line):
        if line.encoded and not getattr(line, "encoding_param", None) and "BASE64" not in line.singletonparams:
            line.value = ",".join(vobject.vcard.stringToTextValues(line.value))
            line.encoded = False
        return decode.__func__(cls, line)

    return classmethod(whole)


vobject.vcard.VCardTextBehavior.decode = _whole_text(vobject.vcard.VCardTextBehavior.decode)

PICTURES = {"PHOTO", "LOGO", "SOUND", "KEY"}
CODINGS = {"QUOTED-PRINTABLE", "BASE64", "B", "8BIT", "7BIT"}


def value_of(line):
    name = line.name.upper()
    value = line.value
    if isinstance(value, bytes):
        return "bytes:" + base64.b64encode(value).decode()
    if name in PICTURES and isinstance(value, str) and value.startswith("data:"):
        head, _, data = value.partition(",")
        raw = base64.b64decode(data) if head.endswith(";base64") else urllib.parse.unquote_to_bytes(data)
        return "bytes:" + base64.b64encode(raw).decode()
    if hasattr(value, "__dict__") and not isinstance(value, str):  # Name, Address
        return tuple(str(part) for part in vars(value).values())
    if isinstance(value, list):
        return tuple(str(part) for part in value)
    text = str(value).replace("\r\n", "\n").replace("\r", "\n")
    if name == "BDAY":
        return text.replace("-", "") if not text.startswith("--") else "--" + text[2:].replace("-", "")
    if name == "IMPP":
        return urllib.parse.unquote(text)
    return text


def says_nothing(value):
    if isinstance(value, tuple):
        return all(not part for part in value)
    return value == ""


def meaning(line):
    name = line.name.upper()
    if name in ("VERSION", "BEGIN", "END"):
        return None
    params = collections.defaultdict(set)
    pieces = [("TYPE", single) for single in getattr(line, "singletonparams", [])]
    for key, values in line.params.items():
        pieces += [(key, value) for value in values]
    for key, value in pieces:
        key = key.upper()
        for piece in str(value).split(","):
            piece = piece.strip().lower()
            if not piece or key in ("CHARSET", "ENCODING", "VALUE") or piece.upper() in CODINGS:
                continue
            if key == "TYPE" and piece == "pref":
                params["PREF"].add("1")
            elif key == "TYPE" and name in PICTURES:
                continue  # the media type: the bytes say it
            else:
                params[key].add(piece)
    value = value_of(line)
    if says_nothing(value):
        return None
    group = (line.group or "").lower()
    return (group, name, tuple(sorted((k, tuple(sorted(v))) for k, v in params.items())), value)


def properties(path):
    with open(path, encoding="utf-8", errors="surrogateescape") as file:
        text = file.read()
    found = collections.Counter()
    for card in vobject.readComponents(text):
        for line in card.getChildren():
            described = meaning(line)
            if described:
                found[json.dumps(described, ensure_ascii=False)] += 1
    return found


def main():
    source, written = properties(sys.argv[1]), properties(sys.argv[2])
    missing = [prop for prop, count in source.items() for _ in range(count - written[prop])]
    print(json.dumps({"missing": missing, "read": sum(source.values())}, ensure_ascii=False))


main()
