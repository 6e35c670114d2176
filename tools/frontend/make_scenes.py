#!/usr/bin/env python3
"""Writes the front-end scenes, the persistent canvas template (which the
hand-written Splash.json places under Main), the title figure and its letters,
and a placeholder scene for every game the game table (assets/games.json) says
is not built yet. Run from anywhere: python3 tools/frontend/make_scenes.py"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from labels import GAMES, LABELS, LANGS  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHARS = ["Pello", "Odrin", "Mina", "Bastel"]
INK = "#3B3355FF"
CREAM = "#FFF6E5FF"


def write(rel, data):
    path = os.path.join(ROOT, "assets", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if isinstance(data, str):
            f.write(data)
        else:
            json.dump(data, f, ensure_ascii=False, indent=1)
            f.write("\n")


def O(name, pos=None, scale=None, comps=(), children=(), active=True, rot=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = list(pos)
    if scale is not None:
        o["scale"] = [scale, scale] if isinstance(scale, (int, float)) else list(scale)
    if rot is not None:
        o["rotation"] = rot
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def SR(sprite=None, layer="Default", order=0, color=None, **kw):
    c = {"type": "engine::SpriteRenderer", "sortingLayer": layer, "sortingOrder": order}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    c.update(kw)
    return c


def SK(data, anim="idle", loop=True, order=0, layer="Default", sx=1.0):
    c = {"type": "engine::SkeletonAnimation", "skeletonData": "skeletons/" + data, "animationName": anim,
         "loop": loop, "sortingLayer": layer, "sortingOrder": order}
    if sx != 1.0:
        c["scaleX"] = sx
    return c


def TR(key):
    return [{"_language": l, "_text": LABELS[key][l]} for l in LANGS]


def TRD(d):
    return [{"_language": l, "_text": d[l]} for l in LANGS]


def RT(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), size=(100, 100), pos=None):
    return {"type": "engine::RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
            "pivot": list(pivot), "sizeDelta": list(size)}


def world_text(name, pos, text, size=(600, 120), font=60, color=CREAM, outline=INK, layer="Default", order=20,
               key=None, trans=None, bold=True, scale=0.01, outline_w=5, active=True):
    label = {"type": "engine::Text", "text": text, "fontSize": font, "bold": bold, "color": color,
             "outlineWidth": outline_w, "outlineColor": outline, "autoSize": True, "minFontSize": 18}
    comps = [RT((0, 0), (1, 1), size=(0, 0)), label]
    if key or trans:
        comps.append({"type": "AutotranslatedText", "_translations": TR(key) if key else TRD(trans)})
    return O(name, pos=pos, scale=scale, active=active,
             comps=[{"type": "engine::Canvas", "renderMode": "WorldSpace", "referenceResolution": list(size),
                     "sortingLayer": layer, "sortingOrder": order}],
             children=[O("Text", comps=comps)])


def camera(z=0):
    return O("Main Camera", pos=(0, 0, z), comps=[{"type": "engine::Camera"}, {"type": "ScreenResolution"}])


def camera_tagged(z=0):
    c = camera(z)
    c["tag"] = "MainCamera"
    return c


def background(art):
    return O("Background", scale=1.1, comps=[SR("art/backgrounds/%s.svg" % art, layer="Background")])


def hit_key(layer, order):
    """An empty renderer: gives a pressable object its place among the hits."""
    return SR(layer=layer, order=order)


def round_button(name, pos, color, icon, scale=1.0, layer="Default", order=10, comp="AppDefaultButton",
                 extra=None, children=(), idle=False, sound="Sounds/button_press", active=True):
    btn = {"type": comp, "_soundFX": sound, "_mustPlayIdleAnimation": idle}
    if extra:
        btn.update(extra)
    return O(name, pos=pos, active=active,
             comps=[btn, {"type": "engine::CircleHitArea", "radius": 0.65 * scale}, hit_key(layer, order)],
             children=[O("Sprite", scale=scale,
                         comps=[SR("art/ui/buttons/button_round_%s.svg" % color, layer=layer, order=order)],
                         children=[O("Icon", scale=0.72, comps=[SR("art/ui/icons/%s.svg" % icon, layer=layer,
                                                                      order=order + 1)])])] + list(children))


# ---------------------------------------------------------------------------------------------
# The persistent canvas (top bar)

def ui_button(name, amin, pos, art, icon, action, size=120, extra_children=(), icon_path=None):
    icon_img = {"type": "engine::Image", "sprite": icon_path or "art/ui/icons/%s.svg" % icon, "preserveAspect": True,
                "raycastTarget": False}
    o = O(name, pos=pos, comps=[RT(amin, size=(size, size)),
                                {"type": "engine::Image", "sprite": "art/ui/buttons/button_round_%s.svg" % art,
                                 "preserveAspect": True},
                                {"type": "engine::Button", "pressedScale": 1},
                                {"type": "CanvasButton", "Action": action}],
          children=[O("Icon", comps=[RT((0, 0), (1, 1), size=(-34, -34)), icon_img])] + list(extra_children))
    return o


def canvas_object(root="Canvas"):
    code = O("Code", pos=(0, -44), comps=[RT((0.5, 0.5), size=(110, 40)),
                                           {"type": "engine::Text", "text": "en", "fontSize": 30, "bold": True,
                                            "color": CREAM, "outlineWidth": 4, "outlineColor": INK,
                                            "raycastTarget": False}])
    sound = ui_button("Sound", (0.5, 0.5), (0, 0), "teal", "music_on", "SOUND")
    language = ui_button("Language", (0.5, 0.5), (0, 0), "orange", "language", "LANGUAGE", extra_children=[code])
    dropdown = O("Dropdown", pos=(-215, -78),
                 comps=[RT((1, 1), size=(120, 120)),
                        {"type": "DropDown", "DropDownButton": root + "/Dropdown/Options:engine::Button",
                         "_dropdownItemsParent": root + "/Dropdown/Items", "_dropdownAnimTime": 0.5,
                         "_dropdownSpacing": 16}],
                 children=[O("Items", comps=[RT((0.5, 0.5), size=(120, 120))], children=[sound, language]),
                           ui_button("Options", (0.5, 0.5), (0, 0), "purple", "options", "OPTIONS")])
    avatar = O("Avatar", comps=[RT((0, 0), (1, 1), size=(-18, -18)),
                                {"type": "engine::Image", "sprite": "art/characters/Pello/avatar.svg",
                                 "preserveAspect": True, "raycastTarget": False}])
    profile = O("Profile", pos=(-78, -78), comps=[RT((1, 1), size=(128, 128)),
                                                   {"type": "engine::Image",
                                                    "sprite": "art/ui/buttons/button_round_yellow.svg",
                                                    "preserveAspect": True},
                                                   {"type": "engine::Button", "pressedScale": 1},
                                                   {"type": "CanvasButton", "Action": "PROFILE"}],
                children=[avatar])
    back = ui_button("Back", (0, 1), (78, -78), "red", "back", "BACK", size=128)
    logo = O("Logo", pos=(0, -16), comps=[RT((0.5, 1), pivot=(0.5, 1), size=(320, 110)),
                                          {"type": "engine::Text", "text": "Pello", "fontSize": 84, "bold": True,
                                           "color": "#FFD23FFF", "outlineWidth": 7, "outlineColor": INK,
                                           "raycastTarget": False}])
    wallet = O("Wallet", pos=(180, -40), comps=[RT((0, 1), pivot=(0, 1), size=(220, 90))],
               children=[O("Star", pos=(-60, 0), comps=[RT((0.5, 0.5), size=(80, 80)),
                                                         {"type": "engine::Image", "sprite": "art/ui/icons/star.svg",
                                                          "preserveAspect": True, "raycastTarget": False}]),
                         O("Score", pos=(40, 0), comps=[RT((0.5, 0.5), size=(120, 80)),
                                                         {"type": "engine::Text", "text": "0", "fontSize": 48,
                                                          "bold": True, "color": CREAM, "outlineWidth": 5,
                                                          "outlineColor": INK, "raycastTarget": False}])])
    controller = {
        "type": "CanvasController",
        # Nothing of the top bar over the splash: the scenes after it name their state.
        "_state": "HIDE",
        "LogoEnabled": True, "DropdownEnabled": True, "BackEnabled": True, "ProfileEnabled": True,
        "_walletContainer": root + "/Wallet", "_logoContainer": root + "/Logo",
        "_dropdownContainer": root + "/Dropdown", "_backContainer": root + "/Back",
        "_profileContainer": root + "/Profile",
        "_soundImages": {"Image": root + "/Dropdown/Items/Sound/Icon:engine::Image",
                         "SoundOn": "art/ui/icons/music_on.svg", "SoundOff": "art/ui/icons/music_off.svg"},
        "_profileImages": {"Image": root + "/Profile/Avatar:engine::Image",
                           "Avatars": [{"Name": c, "Character": CHARS.index(c), "Sprite": "art/characters/%s/avatar.svg" % c}
                                       for c in CHARS]},
        "_scoreText": root + "/Wallet/Score:engine::Text",
        "_languageText": root + "/Dropdown/Items/Language/Code:engine::Text",
        "_clickSound": "Sounds/click",
    }
    return O("Canvas", active=False, comps=[{"type": "engine::Canvas", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 0.5, "sortingOrder": 10}, controller],
             children=[logo, wallet, dropdown, back, profile])


# ---------------------------------------------------------------------------------------------
# Title figure: the five letters drop in one after the other, then bob.

LETTER_COLORS = ["#FF5A5F", "#FF9F1C", "#5BCB5B", "#3A86FF", "#9B5DE5"]


def mix(hex_color, other, t):
    a = [int(hex_color[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(a, b))


LETTER_PATHS = {
    "P": "M 40 160 L 40 40 L 78 40 C 118 40 118 104 78 104 L 40 104",
    "e": "M 34 112 L 112 112 C 112 68 34 64 34 112 C 34 160 96 164 112 140",
    "l": "M 70 30 L 70 140 C 70 158 84 162 96 156",
    "o": "M 70 70 C 26 70 26 156 70 156 C 114 156 114 70 70 70 Z",
}


def letter_svg(glyph, color):
    d = LETTER_PATHS[glyph]
    w = 150
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d 190" width="%d" height="190">\n'
            '<path d="%s" fill="none" stroke="%s" stroke-width="46" stroke-linecap="round" stroke-linejoin="round"/>\n'
            '<path d="%s" fill="none" stroke="%s" stroke-width="30" stroke-linecap="round" stroke-linejoin="round"/>\n'
            '<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round" stroke-linejoin="round" '
            'opacity="0.7" transform="translate(-5 -6)"/>\n</svg>\n'
            % (w, w, d, mix(color, "#2A1E3F", 0.55), d, color, d, mix(color, "#FFFFFF", 0.45)))


def burst_svg():
    rays = []
    import math
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5)
        a1 = math.radians(i * 22.5 + 5)
        rays.append('<polygon points="300,300 %.1f,%.1f %.1f,%.1f" fill="#FFFFFF" opacity="%s"/>' % (
            300 + 420 * math.cos(a0), 300 + 420 * math.sin(a0), 300 + 420 * math.cos(a1), 300 + 420 * math.sin(a1),
            "0.9" if i % 2 == 0 else "0.6"))
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 600" width="600" height="600">\n'
            '<circle cx="300" cy="300" r="120" fill="#FFFFFF" opacity="0.9"/>\n%s\n</svg>\n' % "\n".join(rays))


def bag_svgs():
    """The wolf's sack, open at the top: the back (the dark opening) is drawn behind the
    marbles that drop in, the front in front of them."""
    head = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 160" width="160" height="160">\n'
    back = head + ('<ellipse cx="80" cy="46" rx="52" ry="16" fill="#8C6239" stroke="%s" stroke-width="5"/>\n'
                   '<ellipse cx="80" cy="48" rx="42" ry="10" fill="#4A3020"/>\n</svg>\n' % INK[:7])
    front = head + ('<path d="M 28 48 C 10 96 14 150 80 152 C 146 150 150 96 132 48 C 112 58 48 58 28 48 Z" '
                    'fill="#B07A47" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n'
                    '<path d="M 34 62 C 60 72 100 72 126 62" fill="none" stroke="#7A4F2A" stroke-width="8" '
                    'stroke-linecap="round"/>\n'
                    '<path d="M 46 96 C 44 118 52 134 70 140" fill="none" stroke="#D9A873" stroke-width="7" '
                    'stroke-linecap="round" opacity="0.8"/>\n</svg>\n' % INK[:7])
    return back, front


def title_skeleton():
    letters = [("P", "P"), ("e", "e"), ("l", "l"), ("l2", "l"), ("o", "o")]
    xs = [-2.0, -1.0, -0.05, 0.75, 1.75]
    bones = [{"name": "root"}]
    slots, atts = [], []
    for (n, g), x in zip(letters, xs):
        bones.append({"name": n, "parent": "root", "x": x})
        slots.append({"name": n, "bone": n, "attachment": n})
        atts.append({"name": n, "sprite": "art/frontend/title_%s.svg" % n, "width": 1.5, "height": 1.9})
    in2 = {"duration": 2.0, "bones": {}}
    idle = {"duration": 2.4, "bones": {}}
    for i, (n, _) in enumerate(letters):
        t0 = 0.1 + 0.18 * i
        in2["bones"][n] = {
            "translate": [{"time": 0, "x": 0, "y": 6}, {"time": t0, "x": 0, "y": 6, "curve": [0.5, 0, 0.9, 0.6]},
                          {"time": t0 + 0.45, "x": 0, "y": 0}, {"time": t0 + 0.6, "x": 0, "y": 0.25,
                                                                  "curve": [0.3, 0, 0.7, 1]},
                          {"time": t0 + 0.75, "x": 0, "y": 0}],
            "scale": [{"time": 0, "x": 1, "y": 1}, {"time": t0 + 0.45, "x": 1, "y": 1},
                      {"time": t0 + 0.5, "x": 1.25, "y": 0.75}, {"time": t0 + 0.7, "x": 0.95, "y": 1.05},
                      {"time": t0 + 0.85, "x": 1, "y": 1}],
        }
        ph = 0.3 * i
        idle["bones"][n] = {
            "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6 + ph * 0.2, "x": 0, "y": 0.12,
                                                          "curve": [0.4, 0, 0.6, 1]},
                          {"time": 1.2 + ph * 0.2, "x": 0, "y": 0, "curve": [0.4, 0, 0.6, 1]},
                          {"time": 2.4, "x": 0, "y": 0}],
            "rotate": [{"time": 0, "value": 0}, {"time": 1.2, "value": 4 if i % 2 else -4,
                                                 "curve": [0.4, 0, 0.6, 1]}, {"time": 2.4, "value": 0}],
        }
    return {"format": "pello-skeleton", "version": 1, "name": "Title", "bones": bones, "slots": slots,
            "attachments": atts, "mix": {"default": 0.2}, "animations": {"in2": in2, "idle": idle}}


# ---------------------------------------------------------------------------------------------
# Lobby

def lobby():
    friends = []
    for name, x, anim in [("Odrin", -4.3, "idle"), ("Mina", 3.2, "idle"), ("Bastel", 4.6, "idle")]:
        friends.append(O(name, pos=(x, -3.2), scale=0.85, comps=[SK(name, anim, order=4, sx=-1 if x > 0 else 1)]))
    return {"objects": [
        camera_tagged(),
        background("lobby"),
        O("Title", pos=(0, 1.0), comps=[SK("Title", "idle", order=20)]),
        O("PelloIcon", pos=(-1.3, -3.2), children=[O("Figure", scale=1.05, comps=[SK("Pello", "lobby_idle", order=6)])]),
        O("Friends", children=friends),
        O("Lobby", comps=[{"type": "LobbyController", "_pelloIcon": "PelloIcon",
                           "_pelloSkeleton": "PelloIcon/Figure:engine::SkeletonAnimation",
                           "_titleSkeleton": "Title:engine::SkeletonAnimation",
                           "_mainMusic": "Music/menu", "_narration": "Narrations/en/lobby_greeting",
                           "_waveVoice": "Voices/Pello/hey_1", "_jumpVoice": "Voices/Pello/good_action_1"}]),
    ]}


# ---------------------------------------------------------------------------------------------
# Main menu

# Inside the glass of jar_empty.svg (160 x 210 px at 100 px a unit, centred):
# the straight body spans x -0.655..0.655 and y from 0.05 down to the floor
# at -0.885. Twelve marbles of one size pile there in three rows of four, so
# every fill level from 0 to 12 stays inside the glass.
JAR_MARBLE_SCALE = 0.45   # of the 64 px marble: 0.288 units across
JAR_COLUMNS = [-0.48, -0.16, 0.16, 0.48]
JAR_ROWS = [-0.73, -0.46, -0.19]


def jar(name, x, icon, wolf):
    slots = []
    for i in range(12):
        color = ["red", "blue", "green", "yellow", "purple", "orange"][(i * 5) % 6]
        row, col = divmod(i, 4)
        slots.append(O("Slot%02d" % i, pos=(JAR_COLUMNS[col], JAR_ROWS[row]), scale=JAR_MARBLE_SCALE,
                       comps=[SR("art/ui/marbles/marble_%s.svg" % color, order=3 + i)]))
    return O(name, pos=(x, -0.55), children=[
        O("Slots", children=slots),
        O("Glass", comps=[SR("art/ui/jars/jar_empty.svg", order=2)]),
        O("Icon", pos=(0, 1.35), scale=0.9, comps=[SR(icon, order=20)]),
    ])


def menu_scene():
    buttons = []
    xs = [-2.925, -0.975, 0.975, 2.925]
    ys = [1.35, -0.5, -2.35]
    if len(GAMES) > len(xs) * len(ys):
        # The grid and the jars' twelve marbles fill the screen: more games need another layout.
        raise SystemExit("the menu holds %d games, the game table has %d" % (len(xs) * len(ys), len(GAMES)))
    for i, g in enumerate(GAMES):
        scene = g["scene"]
        x, y = xs[i % 4], ys[i // 4]
        buttons.append(O("Game_" + scene, pos=(x, y), comps=[
            {"type": "MainMenu::MainMenuButton", "_soundFX": "Sounds/button_press", "Game": g["value"],
             "_sceneName": scene, "_check": "Buttons/Game_%s/Check" % scene},
            # The whole drawn tile (184 of 200 px of a 2-unit picture at 0.85) takes the tap.
            {"type": "engine::BoxHitArea", "size": [1.6, 1.6]}, hit_key("Default", 10)],
            children=[O("Sprite", scale=0.85, comps=[SR(g["picture"], order=10)]),
                      O("Check", pos=(0.62, -0.58), scale=0.62, comps=[SR("art/ui/icons/completed.svg", order=14)])]))
    blocker = O("PanelBlockAnyInteraction", comps=[{"type": "engine::BoxHitArea", "size": [40, 30]},
                                                    hit_key("OverlayFront", 900)])
    return {"objects": [
        camera_tagged(),
        background("main_menu"),
        O("Buttons", children=buttons),
        jar("PelloJar", -5.25, "art/characters/Pello/jar_icon.svg", False),
        jar("WolfJar", 5.25, "art/characters/Wolf/jar_icon.svg", True),
        blocker,
        O("Menu", comps=[{"type": "MainMenu::MenuController",
                          "_menuButtons": ["Buttons/Game_%s:MainMenu::MainMenuButton" % g["scene"] for g in GAMES],
                          "_wolfJar": "WolfJar", "_pelloJar": "PelloJar",
                          "_jarIcon": "PelloJar/Icon:engine::SpriteRenderer",
                          "_narration": "Narrations/en/menu_choose_game", "_firstNarration": "Narrations/en/menu_first",
                          "_music": "Music/menu", "PanelBlockAnyInteraction": "PanelBlockAnyInteraction"}]),
    ]}


# ---------------------------------------------------------------------------------------------
# Game placeholders

def placeholder(name_row, picture):
    return {"objects": [
        camera_tagged(),
        background("main_menu"),
        O("Game", comps=[{"type": "GamePlaceholder"}]),
        O("Picture", pos=(0, 0.6), scale=1.3, comps=[SR(picture, order=5)]),
        world_text("Name", (0, -1.3), name_row["en"], size=(900, 130), font=72, trans=name_row),
        world_text("Soon", (0, -2.45), LABELS["coming_soon"]["en"], size=(700, 100), font=52, key="coming_soon",
                   color="#FFD23FFF"),
    ]}


# ---------------------------------------------------------------------------------------------
# Profile menu

SLOT_X = {2: [-1.4, 1.4], 3: [-2.6, 0, 2.6], 4: [-3.75, -1.25, 1.25, 3.75]}
FEET_Y = -2.35


def name_plate(name, y=-0.35):
    return world_text("Name", (0, y), name, size=(300, 80), font=44, order=30)


# A character's tap area on the profile menu: the whole drawn figure, from the
# name under its feet to the top of Odrin's hair, narrower than the spacing
# of the create screen (1.85).
FIGURE_HIT_SIZE = [1.7, 3.6]
FIGURE_HIT_OFFSET = [0, 1.2]


def avatar_template(ch):
    return O("Avatar" + ch, active=False, comps=[
        {"type": "ProfileMenu::ProfileButton", "_buttonType": "PICK", "Character": CHARS.index(ch)},
        {"type": "ProfileMenu::ProfileDrag", "_character": CHARS.index(ch), "Id": 1, "_disableOnDrop": False,
         "_returnToStartAfterDrop": True, "_soundPick": "Sounds/pick", "_soundDrop": "Sounds/drop"},
        {"type": "engine::BoxCollider", "size": FIGURE_HIT_SIZE, "offset": FIGURE_HIT_OFFSET, "isTrigger": True},
        hit_key("Default", 10)],
        children=[O("Figure", comps=[SK(ch, "menu_idle", order=10)]), name_plate(ch)])


def create_button_template():
    return O("CreateButton", active=False, comps=[
        {"type": "ProfileMenu::CreateProfileButton", "_soundFX": "Sounds/button_press", "_mustPlayIdleAnimation": True},
        {"type": "engine::CircleHitArea", "radius": 0.9, "offset": [0, 1.2]}, hit_key("Default", 10)],
        children=[O("Sprite", pos=(0, 1.2), scale=1.4, comps=[SR("art/ui/buttons/button_round_green.svg", order=10)],
                    children=[O("Icon", scale=0.72, comps=[SR("art/ui/icons/plus.svg", order=11)])]),
                  world_text("Label", (0, -0.35), LABELS["new_player"]["en"], size=(300, 80), font=44, order=30,
                             key="new_player")])


def profile_menu():
    sections = []
    for n in range(1, 5):
        k = n + 1 if n < 4 else 4
        slots = [O("Slot%d" % i, pos=(x, FEET_Y)) for i, x in enumerate(SLOT_X[k])]
        sections.append(O("Section%d" % n, active=False, children=slots))
    create_buttons = []
    for i, ch in enumerate(CHARS):
        create_buttons.append(O(ch, pos=(-2.1 + 1.85 * i, 0), comps=[
            {"type": "ProfileMenu::ProfileButton", "_buttonType": "CREATE", "Character": i},
            {"type": "engine::BoxHitArea", "size": FIGURE_HIT_SIZE, "offset": FIGURE_HIT_OFFSET}, hit_key("Default", 10)],
            children=[O("Figure", comps=[SK(ch, "menu_idle", order=10, sx=-1)]), name_plate(ch)]))
    popup = O("RemovePopUp", active=False, comps=[
        {"type": "ProfileMenu::RemoveProfilePopUp", "_showAnimationTime": 1,
         "_acceptButton": "RemovePopUp/Content/Accept:AppDefaultButton",
         "_cancelButton": "RemovePopUp/Content/Cancel:AppDefaultButton", "_content": "RemovePopUp/Content",
         "_avatar": "RemovePopUp/Content/Avatar:engine::SpriteRenderer",
         "_avatars": ["art/characters/%s/avatar.svg" % c for c in CHARS]}],
        children=[
            O("Dim", comps=[SR(None, layer="Overlay", order=0, color="#2A1E3F80"), {"type": "ScreenCover"},
                            {"type": "engine::BoxHitArea", "size": [1, 1]}]),
            O("Content", children=[
                O("Panel", comps=[SR("art/ui/panels/popup_panel.svg", layer="Overlay", order=2)]),
                world_text("Title", (0, 1.68), LABELS["delete_player"]["en"], size=(560, 76), font=46,
                           layer="Overlay", order=5, key="delete_player"),
                O("Avatar", pos=(0, 0.1), scale=1.05, comps=[SR("art/characters/Pello/avatar.svg", layer="Overlay",
                                                                  order=4)]),
                round_button("Cancel", (-1.7, -1.0), "red", "cross", scale=1.25, layer="Overlay", order=10,
                             sound="Sounds/click"),
                round_button("Accept", (1.7, -1.0), "green", "tick", scale=1.25, layer="Overlay", order=10,
                             sound="Sounds/click"),
            ])])
    return {"objects": [
        camera_tagged(-10),
        background("profile_menu"),
        O("Templates", children=[avatar_template(c) for c in CHARS] + [create_button_template()]),
        O("PickScreen", active=False, comps=[{
            "type": "ProfileMenu::PickProfileScreen",
            "_pickProfileSections": [{"Section": "PickScreen/Sections/Section%d" % n, "CreatedProfiles": n}
                                     for n in range(1, 5)],
            "_createProfileTemplate": "Templates/CreateButton",
            "_profileAvatars": [{"Character": CHARS.index(c), "Avatar": "Templates/Avatar" + c} for c in CHARS],
            "_trashAnimation": "Bin/Picture:engine::SpriteRenderer",
            "_trashOpen": "art/ui/icons/bin_open.svg", "_trashClose": "art/ui/icons/bin_closed.svg"}],
            children=[O("Sections", children=sections),
                      world_text("Title", (0, 1.95), LABELS["who_plays"]["en"], size=(900, 120), font=70,
                                 key="who_plays")]),
        O("Bin", pos=(5.45, -2.3), active=False,
          comps=[{"type": "DropObject", "Id": 1, "_disableAfterDrop": False},
                 {"type": "engine::BoxCollider", "size": [1.6, 1.6], "isTrigger": True}],
          children=[O("Picture", scale=1.5, comps=[SR("art/ui/icons/bin_closed.svg", order=8)])]),
        O("CreateScreen", active=False, comps=[{
            "type": "ProfileMenu::CreateProfileScreen", "_wolf": "CreateScreen/Wolf", "_profiles": "CreateScreen/Profiles",
            "_profileButtons": ["CreateScreen/Profiles/%s:ProfileMenu::ProfileButton" % c for c in CHARS],
            "_wolfRandomAnimation": ["evil", "derision3", "scare"], "_wolfIdleAnimations": ["idle"]}],
            children=[O("Wolf", pos=(-4.6, -2.9), children=[O("Figure", scale=1.05, comps=[SK("Wolf", "walk_fast", order=8)])]),
                      O("Profiles", pos=(1.0, -2.9), children=create_buttons),
                      world_text("Title", (0, 1.95), LABELS["choose_friend"]["en"], size=(900, 120), font=70,
                                 key="choose_friend")]),
        popup,
        O("ProfileMenu", comps=[{
            "type": "ProfileMenu::ProfileMenuController", "_createProfile": "CreateScreen:ProfileMenu::CreateProfileScreen",
            "_pickProfile": "PickScreen:ProfileMenu::PickProfileScreen",
            "_removeProfilePopUp": "RemovePopUp:ProfileMenu::RemoveProfilePopUp", "_trashButton": "Bin",
            "_music": "Music/menu", "_pickProfileAudio": "Narrations/en/profile_pick",
            "_createProfileAudio": "Narrations/en/profile_create", "_deleteProfileAudio": "Narrations/en/profile_delete",
            "RandomIdleAnimations": ["wave", "menu_jump", "jump2", "lobby_wave"], "MaxDelayOnEnter": 4}]),
    ]}


# ---------------------------------------------------------------------------------------------
# Language picker

FLAG_ORDER = ["es", "en", "de", "fr", "pt", "la", "ru", "it", "ko", "fa"]


def language_scene():
    flags = []
    for i, code in enumerate(FLAG_ORDER):
        x = -3.4 + 1.7 * (i % 5)
        y = 0.35 - 1.75 * (i // 5)
        flags.append(O("Flag_" + code, pos=(x, y), comps=[
            {"type": "AppDefaultButton", "_soundFX": "Sounds/click"},
            {"type": "engine::CircleHitArea", "radius": 0.72}, hit_key("Overlay", 60)],
            children=[O("Sprite", scale=1.4, comps=[SR("art/ui/flags/flag_%s.svg" % code, layer="Overlay", order=60)])]))
    window = O("Window", children=[
        O("Panel", scale=(1.55, 1.3), comps=[SR("art/ui/panels/popup_panel.svg", layer="Overlay", order=50)]),
        world_text("Title", (0, 2.1), LABELS["language"]["en"], size=(700, 90), font=60, layer="Overlay", order=55,
                   key="language"),
        O("Flags", children=flags),
        round_button("Close", (4.35, 2.2), "red", "cross", scale=0.9, layer="Overlay", order=70, sound=None),
    ])
    tint = O("Tint", comps=[SR(None, layer="Overlay", order=40, color="#2A1E3FA0"), {"type": "ScreenCover"},
                            {"type": "engine::BoxHitArea", "size": [1, 1]}])
    return {"objects": [O("Language", comps=[{
        "type": "Language::LanguageController", "_outAnimationTime": 2, "_subsceneParent": "Language",
        "_window": "Language/Window", "_narration": "Narrations/en/language_choose",
        "_tintImage": "Language/Tint:engine::SpriteRenderer",
        "_languageButtons": [{"Language": c, "Button": "Language/Window/Flags/Flag_%s:AppDefaultButton" % c}
                             for c in FLAG_ORDER],
        "_backButton": "Language/Window/Close:AppDefaultButton", "_color1": [0.16, 0.12, 0.25, 0]}],
        children=[tint, window])]}


# ---------------------------------------------------------------------------------------------
# App intro

def marble_ring(order=6, cx=0.0):
    out = []
    colors = ["red", "blue", "green", "yellow", "purple", "orange"]
    for i, c in enumerate(colors):
        out.append(O("Marble%d" % i, pos=(cx - 0.9 + 0.36 * i, -3.05 + (0.06 if i % 2 else 0)), scale=1.3,
                     comps=[SR("art/ui/marbles/marble_%s.svg" % c, order=order)]))
    return out


def intro_scene():
    # The kids stand right of centre around their marbles, leaving the left for the wolf to sneak
    # in clear of Pello (his tail included); all of it stays inside the 4:3 view.
    kid_pos = [("Pello", -2.3, 1), ("Odrin", -0.6, 1), ("Mina", 2.3, -1), ("Bastel", 4.1, -1)]
    kids_playing = O("KidsPlaying", comps=[{
        "type": "AppIntro::KidsPlaying",
        "_kids": ["KidsPlaying/%s:engine::SkeletonAnimation" % k for k, _, _ in kid_pos],
        "_wolf": "KidsPlaying/Wolf:engine::SkeletonAnimation",
        "_narrationKidsPlaying": "Narrations/en/intro_kids_playing",
        "_narrationWolfTakesMarbles": "Narrations/en/intro_wolf_takes_marbles",
        "_kidsPlaying": "Sounds/kids_playing", "_wolfLaugh": "Voices/Wolf/win_1", "_quietMusic": "Music/intro_quiet",
        "_wolfEnterMusic": "Music/intro_wolf_enter", "_wolfMusic": "Music/intro_wolf"}],
        children=[O(k, pos=(x, -3.2), scale=0.95, comps=[SK(k, "idle1", order=8, sx=sx)]) for k, x, sx in kid_pos]
        + marble_ring(cx=0.85) + [O("Wolf", pos=(-5.0, -3.2), active=False, comps=[SK("Wolf", "idle", order=12)])])
    # Close on the wolf: the marbles left on the grass fly into his sack, then he laughs.
    bag_x, bag_y = 1.25, -2.55
    loot = []
    for i, c in enumerate(["red", "blue", "green", "yellow", "purple", "orange"]):
        loot.append(O("Marble%d" % i, pos=(2.6 + 0.55 * i, -3.05 + (0.08 if i % 2 else 0)), scale=1.3,
                      comps=[SR("art/ui/marbles/marble_%s.svg" % c, order=10)]))
    wolf_laughing = O("WolfLaughing", comps=[{"type": "AppIntro::WolfLaughing",
                                              "_wolf": "WolfLaughing/Wolf:engine::SkeletonAnimation",
                                              "_wolfLaugh": "Voices/Wolf/win_2",
                                              "_bag": "WolfLaughing/Bag",
                                              "_marbles": ["WolfLaughing/Marble%d" % i for i in range(len(loot))]}],
                      children=[O("Wolf", pos=(-1.0, -3.3), scale=1.35,
                                  comps=[SK("Wolf", "walk_sneak4", loop=False, order=8)]),
                                O("Bag", pos=(bag_x, bag_y), children=[
                                    O("Back", comps=[SR("art/frontend/bag_back.svg", order=9)]),
                                    O("Front", comps=[SR("art/frontend/bag_front.svg", order=11)])])] + loot)
    kids_angry = O("KidsAngry", comps=[{"type": "AppIntro::KidsAngry",
                                        "_kids": ["KidsAngry/%s:engine::SkeletonAnimation" % k for k, _, _ in kid_pos],
                                        "_narration": "Narrations/en/intro_kids_angry",
                                        "_minaHey": "Voices/Mina/hey_1"}],
                   children=[O(k, pos=(-3.9 + 2.6 * i, -3.2), scale=1.0, comps=[SK(k, "angry", order=8)])
                             for i, (k, _, _) in enumerate(kid_pos)])
    hands, icons, glows, init, end = [], [], [], [], []
    for i, (ang, x, y) in enumerate([(0, -6.5, 0.6), (180, 6.5, -0.6), (90, 0.6, -5.0), (270, -0.6, 5.0)]):
        ex, ey = [(-1.05, 0.35), (1.05, -0.35), (0.35, -1.05), (-0.35, 1.05)][i]
        hands.append(O("Hand%d" % i, rot=ang - 90, scale=1.6, children=[
            O("Palm", comps=[SR("art/hand/hand_open.svg", order=10)]),
            O("Watch", pos=(0, -0.55), scale=0.55, children=[
                O("Glow", scale=1.4, comps=[SR("art/ui/intro/watch_glow.svg", order=11)]),
                O("Icon", comps=[SR("art/ui/intro/watch.svg", order=12)])])]))
        icons.append("HandsTogether/Hand%d/Watch/Icon:engine::SpriteRenderer" % i)
        glows.append("HandsTogether/Hand%d/Watch/Glow:engine::SpriteRenderer" % i)
        init.append([x, y, 0])
        end.append([ex, ey, 0])
    hands_together = O("HandsTogether", comps=[{
        "type": "AppIntro::HandsTogether", "_hands": ["HandsTogether/Hand%d" % i for i in range(4)],
        "_handsInitPosition": init, "_handsEndPosition": end, "_watchIcons": icons, "_watchGlows": glows,
        "_newmission": "Sounds/new_mission", "_watchesBlinking": "Sounds/watch_blink",
        "_transformationMusic": "Music/race"}], children=hands)
    poses = [("Pello", -3.9), ("Mina", -1.3), ("Bastel", 1.3), ("Odrin", 3.9)]
    transformation = O("Transformation", comps=[{
        "type": "AppIntro::Transformation", "_pello": "Transformation/Pello:engine::SkeletonAnimation",
        "_mina": "Transformation/Mina:engine::SkeletonAnimation", "_bastel": "Transformation/Bastel:engine::SkeletonAnimation",
        "_odrin": "Transformation/Odrin:engine::SkeletonAnimation", "_backgroundEffect": "Transformation/Effect",
        "_transformation": "Sounds/transformation", "_transformationFX": "Sounds/win_fanfare"}],
        children=[O("Effect", pos=(0, 0.2), children=[O("Burst", scale=2.4, comps=[SR("art/frontend/burst.svg", order=2)])])]
        + [O(k, pos=(x, -3.2), comps=[SK(k, "idle", order=8)]) for k, x in poses])
    return {"objects": [
        camera_tagged(),
        background("lobby"),
        kids_playing, wolf_laughing, kids_angry, hands_together, transformation,
        O("AppIntro", comps=[{"type": "AppIntro::Controller",
                              "_kidsPlayingScene": "KidsPlaying:AppIntro::KidsPlaying",
                              "_wolfLaughingScene": "WolfLaughing:AppIntro::WolfLaughing",
                              "_kidsAngryScene": "KidsAngry:AppIntro::KidsAngry",
                              "_handsTogetherScene": "HandsTogether:AppIntro::HandsTogether",
                              "_transformationScene": "Transformation:AppIntro::Transformation"}]),
    ]}


def main():
    for n, color in zip(["P", "e", "l", "l2", "o"], LETTER_COLORS):
        write("art/frontend/title_%s.svg" % n, letter_svg(n[0], color))
    write("art/frontend/burst.svg", burst_svg())
    bag_back, bag_front = bag_svgs()
    write("art/frontend/bag_back.svg", bag_back)
    write("art/frontend/bag_front.svg", bag_front)
    write("skeletons/Title.skel.json", title_skeleton())
    write("templates/Canvas.json", {"objects": [canvas_object()]})
    write("scenes/Lobby.json", lobby())
    write("scenes/MenuScene.json", menu_scene())
    write("scenes/ProfileMenu.json", profile_menu())
    write("scenes/Language.json", language_scene())
    write("scenes/AppIntro.json", intro_scene())
    for g in GAMES:
        # A built game owns its scene; the others get a placeholder.
        if not g["built"]:
            write("scenes/%s.json" % g["scene"], placeholder(g["names"], g["picture"]))

if __name__ == "__main__":
    main()
