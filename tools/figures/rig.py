"""Building blocks of a figure: the bone tree with its slots and attachments,
and animations written as key poses that are turned into per-bone timelines.

A pose is a dict: bone name -> {"r", "x", "y", "sx", "sy"} (values relative to
the rest pose, as the skeleton format keys them), plus the optional key
"slots": slot name -> attachment name (or None to hide). Poses are merged with
merge(); side helpers take "outward" angles so one number means the same
movement on both sides of the body."""

import copy

EASE = [0.42, 0.0, 0.58, 1.0]      # slow in, slow out
EASE_OUT = [0.1, 0.6, 0.4, 1.0]    # fast start, soft landing
EASE_IN = [0.6, 0.0, 0.9, 0.4]     # soft start, hits hard
OVERSHOOT = [0.3, 1.5, 0.6, 1.0]   # pops past the target and settles
CURVES = {"ease": EASE, "out": EASE_OUT, "in": EASE_IN, "pop": OVERSHOOT, "linear": "linear", "step": "stepped"}


def r4(v):
    v = round(float(v), 4)
    return 0.0 if v == 0 else v


class Rig:
    def __init__(self, name):
        self.name = name
        self.bones = []
        self.slots = []
        self.attachments = []
        self._bone_names = set()

    def bone(self, name, parent, x=0.0, y=0.0, rotation=0.0, scale=1.0):
        assert name not in self._bone_names, name
        assert parent is None or parent in self._bone_names, (name, parent)
        b = {"name": name}
        if parent is not None:
            b["parent"] = parent
        # limbs hang along -y at rotation 0, so a length drawn along +x would
        # mislead tools; `length` stays out of the files
        if x:
            b["x"] = r4(x)
        if y:
            b["y"] = r4(y)
        if rotation:
            b["rotation"] = r4(rotation)
        if scale != 1.0:
            b["scaleX"] = r4(scale)
            b["scaleY"] = r4(scale)
        self.bones.append(b)
        self._bone_names.add(name)

    def has_bone(self, name):
        return name in self._bone_names

    def attachment(self, name, sprite, w, h, x=0.0, y=0.0, flip=False, rotation=0.0):
        a = {"name": name, "sprite": sprite, "x": r4(x), "y": r4(y), "width": r4(w), "height": r4(h)}
        if flip:
            a["scaleX"] = -1
        if rotation:
            a["rotation"] = r4(rotation)
        self.attachments.append(a)

    def slot(self, name, bone, attachment=None):
        assert bone in self._bone_names, (name, bone)
        s = {"name": name, "bone": bone}
        if attachment is not None:
            s["attachment"] = attachment
        self.slots.append(s)

    def slot_names(self):
        return {s["name"] for s in self.slots}


def merge(*parts):
    out = {}
    for p in parts:
        for bone, vals in p.items():
            if bone == "slots":
                out.setdefault("slots", {}).update(vals)
            else:
                out.setdefault(bone, {}).update(vals)
    return out


def mirror(pose):
    """The same pose seen in a mirror: left and right swap, x and angles flip."""
    def swap(name):
        if name.endswith("_l"):
            return name[:-2] + "_r"
        if name.endswith("_r"):
            return name[:-2] + "_l"
        return name
    out = {}
    for bone, vals in pose.items():
        if bone == "slots":
            out["slots"] = dict(vals)
            continue
        v = dict(vals)
        if "r" in v:
            v["r"] = -v["r"]
        if "x" in v:
            v["x"] = -v["x"]
        out[swap(bone)] = v
    return out


class Anim:
    """Key poses at times; build() writes the animation's timelines.

    keys: list of (time, pose) or (time, pose, curve) where curve shapes the
    way from that key to the next. Every bone named in any key gets a key at
    every time (rest where the pose leaves it out), so poses read as poses.
    """

    def __init__(self, keys, duration=None, blinks=(), loop=False):
        self.keys = sorted(keys, key=lambda k: k[0])
        self.duration = duration
        self.blinks = list(blinks)
        self.loop = loop
        self.extra_slots = {}
        self.bone_tracks = {}  # bone -> [(time, values, curve)], timed on their own

    def scaled(self, tempo):
        a = copy.deepcopy(self)
        a.keys = [(k[0] * tempo,) + tuple(k[1:]) for k in a.keys]
        a.blinks = [t * tempo for t in a.blinks]
        if a.duration is not None:
            a.duration *= tempo
        for s, ks in a.extra_slots.items():
            a.extra_slots[s] = [(t * tempo, n) for t, n in ks]
        for b, ks in a.bone_tracks.items():
            a.bone_tracks[b] = [(k[0] * tempo,) + tuple(k[1:]) for k in ks]
        return a

    def end(self):
        return self.duration if self.duration is not None else self.keys[-1][0]

    @staticmethod
    def _timelines(keys, props):
        tl = {}
        if "r" in props:
            tl["rotate"] = []
        if "x" in props or "y" in props:
            tl["translate"] = []
        if "sx" in props or "sy" in props:
            tl["scale"] = []
        times = [k[0] for k in keys]
        assert all(b > a for a, b in zip(times, times[1:])), ("key times must increase", times)
        for i, (t, v, curve) in enumerate(keys):
            last = i == len(keys) - 1

            def key(d):
                d = {"time": r4(t), **d}
                if not last and CURVES[curve] != "linear":
                    d["curve"] = CURVES[curve]
                return d
            if "rotate" in tl:
                tl["rotate"].append(key({"value": r4(v.get("r", 0))}))
            if "translate" in tl:
                tl["translate"].append(key({"x": r4(v.get("x", 0)), "y": r4(v.get("y", 0))}))
            if "scale" in tl:
                tl["scale"].append(key({"x": r4(v.get("sx", 1)), "y": r4(v.get("sy", 1))}))
        # a timeline that stays at rest keys nothing the rest pose would not give
        rest = {"rotate": {"value": 0.0}, "translate": {"x": 0.0, "y": 0.0}, "scale": {"x": 1.0, "y": 1.0}}
        for prop in list(tl):
            if all(all(k[f] == v for f, v in rest[prop].items()) for k in tl[prop]):
                del tl[prop]
        return tl

    def build(self, rig, eyes_slot="eyes", open_eyes="eyes_open", closed_eyes="eyes_closed"):
        times = [k[0] for k in self.keys]
        assert all(b > a for a, b in zip(times, times[1:])), ("key times must increase", times)
        bones = {}
        order = [b["name"] for b in rig.bones]
        used = {}
        for k in self.keys:
            for bone, vals in k[1].items():
                if bone == "slots":
                    continue
                assert rig.has_bone(bone), (rig.name, bone)
                used.setdefault(bone, set()).update(vals.keys())
        for bone in sorted(used, key=order.index):
            tl = self._timelines([(k[0], k[1].get(bone, {}), k[2] if len(k) > 2 else "ease")
                                  for k in self.keys], used[bone])
            if tl:
                bones[bone] = tl
        for bone, ks in self.bone_tracks.items():
            assert rig.has_bone(bone) and bone not in bones, (rig.name, bone)
            props = set()
            for k in ks:
                props.update(k[1].keys())
            bones[bone] = self._timelines([(k[0], k[1], k[2] if len(k) > 2 else "ease") for k in ks], props)

        slots = {}
        slot_keys = {}
        for k in self.keys:
            for slot, att in k[1].get("slots", {}).items():
                slot_keys.setdefault(slot, [])
                if not slot_keys[slot] or slot_keys[slot][-1][1] != att:
                    slot_keys[slot].append((k[0], att))
        for slot, ks in self.extra_slots.items():
            slot_keys[slot] = sorted(slot_keys.get(slot, []) + ks)
        if self.blinks:
            assert eyes_slot not in slot_keys, "blinks and keyed eyes in one animation"
            ks = [(0.0, open_eyes)]
            for t in self.blinks:
                ks += [(t, closed_eyes), (t + 0.12, open_eyes)]
            slot_keys[eyes_slot] = ks
        for slot, ks in slot_keys.items():
            assert slot in rig.slot_names(), (rig.name, slot)
            slots[slot] = {"attachment": [{"time": r4(t), "name": n} for t, n in ks]}

        out = {"duration": r4(self.end())}
        if bones:
            out["bones"] = bones
        if slots:
            out["slots"] = slots
        assert all(t <= self.end() + 1e-6 for t in times), "a key lies after the end"
        return out
