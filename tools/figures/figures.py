#!/usr/bin/env python3
"""Writes the skeletal figures of the four children, the wolf and the tutorial
hand as assets/skeletons/<Name>.skel.json, the shared list of animation names
(assets/skeletons/animation-names.json) and the wolf's slime picture.

    python3 tools/figures/figures.py

The output is committed; run this after changing a rig, a pose or a name."""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import children  # noqa: E402
import hand  # noqa: E402
import names_source  # noqa: E402
import props  # noqa: E402
import wolf  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "skeletons")
ART = os.path.join(ROOT, "assets", "art")


def document(rig, anims, mix_default, pairs=()):
    doc = {
        "format": "pello-skeleton",
        "version": 1,
        "name": rig.name,
        "bones": rig.bones,
        "slots": rig.slots,
        "attachments": rig.attachments,
        "mix": {"default": mix_default,
                "pairs": [{"from": a, "to": b, "duration": d} for a, b, d in pairs]},
        "animations": {name: anims[name].build(rig) for name in sorted(anims)},
    }
    return doc


def required(figure):
    for group in names_source.table()["groups"]:
        if figure in group["figures"]:
            return [a["name"] for a in group["animations"]]
    return []


def check(doc):
    missing = [n for n in required(doc["name"]) if n not in doc["animations"]]
    if missing:
        sys.exit(f"{doc['name']}: no animation for {', '.join(missing)}")
    for a in doc["attachments"]:
        if not os.path.exists(os.path.join(ROOT, "assets", a["sprite"])):
            sys.exit(f"{doc['name']}: attachment {a['name']} has no picture {a['sprite']}")


def dumps(value, indent=0):
    """JSON with one line per bone, slot, attachment and key, so diffs stay readable."""
    pad = " " * indent
    if isinstance(value, dict) and value and not _flat(value):
        items = [f'{pad} {json.dumps(k)}: {dumps(v, indent + 1).lstrip()}' for k, v in value.items()]
        return pad + "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list) and value and all(isinstance(v, dict) for v in value):
        return pad + "[\n" + ",\n".join(dumps(v, indent + 1) for v in value) + "\n" + pad + "]"
    return pad + json.dumps(value, separators=(", ", ": "))


def _flat(d):
    return all(not isinstance(v, (dict, list)) or (isinstance(v, list) and all(not isinstance(x, (dict, list))
                                                                                 for x in v)) for v in d.values())


def write(doc):
    path = os.path.join(OUT, doc["name"] + ".skel.json")
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(doc) + "\n")
    json.loads(open(path, encoding="utf-8").read())
    return path


def all_documents():
    # quick hops and landings would lose their snap in a long cross-fade
    child_pairs = [(a, b, 0.05) for a in ("idle", "menu_idle", "idle_defense", "lobby_idle")
                   for b in ("jump", "jump2", "menu_jump", "lobby_jump", "hit4", "scare", "protect5")]
    docs = [document(children.build_rig(n), children.child_animations(n), 0.15, child_pairs)
            for n in ("Pello", "Odrin", "Mina", "Bastel")]
    docs.append(document(wolf.build_rig(), wolf.wolf_animations(), 0.15,
                         [("idle", "attack_portal", 0.05), ("attack_portal", "attack_portal", 0.0)]))
    docs.append(document(hand.build_rig(), hand.hand_animations(), 0.08))
    docs.extend(game_documents())
    return docs


def game_documents():
    """Figures of single games live in tools/figures/games/<game>.py, each with a
    documents() that returns its figure documents, so games never share a file."""
    import importlib.util
    folder = os.path.join(HERE, "games")
    found = []
    if os.path.isdir(folder):
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".py") or name.startswith("_"):
                continue
            spec = importlib.util.spec_from_file_location("figures_game_" + name[:-3], os.path.join(folder, name))
            module = importlib.util.module_from_spec(spec)
            spec.loader.exec_module(module)
            found.extend(module.documents())
    return found


def main():
    os.makedirs(OUT, exist_ok=True)
    props.write_props(ART)
    names_source.write_names(os.path.join(OUT, "animation-names.json"))
    for doc in all_documents():
        check(doc)
        print("wrote", os.path.relpath(write(doc), ROOT), len(doc["animations"]), "animations")


if __name__ == "__main__":
    main()
