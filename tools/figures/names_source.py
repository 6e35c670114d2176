"""The animation names the game code and the scenes ask of each figure, with
where each one is used. write_names() turns this table into
assets/skeletons/animation-names.json, which the game code and the figure test
read; figures.py refuses to write a figure that lacks one of them."""

import json

# (name, track, where it is used)
CHILD = [
    ("idle", 0, "resting loop everywhere a child stands: reacting characters, reward screens, games"),
    ("jump", 0, "good move of a reacting character, the marbles pour, shape traced, intro pose (Mina), tap reaction"),
    ("jump2", 0, "play-again screen after a win and after a button press, shapes game end loop, keeper's win, intro pose (Pello)"),
    ("win", 0, "marbles to bottle, end of a marbles match, marble machine end, caged friends' cheer, intro pose (Odrin)"),
    ("sad", 0, "lose reaction, play-again after a defeat, wrong shape, keeper losing, aircraft and camel race defeats"),
    ("fly", 0, "carried by the finger in the marble machine, flying off the play-again and bottle screens"),
    ("llegada", 0, "the splash screen's arrival before the idle"),
    ("menu_idle", 0, "profile pick and create buttons, resting loop"),
    ("menu_jump", 0, "profile button clicked"),
    ("menu_derision", 0, "create-screen button's random tease at the wolf"),
    ("menu_defense", 0, "create-screen buttons standing up to the wolf, loop"),
    ("lobby_wave", 0, "the lobby's main character waves hello"),
    ("lobby_jump", 0, "the lobby's main character jumps"),
    ("lobby_idle", 0, "the lobby's main character rests between wave and jump"),
    ("walk_fast", 0, "hurried walk, shared with the wolf's opponent moves"),
    ("angry", 0, "the intro's kids-angry tableau"),
    ("finish_ok", 0, "well-done screen"),
    ("finish_bad", 0, "you-lost screen, loop"),
    ("idle_defense", 0, "shapes game guard loop and the penalty keeper's ready stance"),
    ("protect5", 0, "shapes game shield against the wolf's marbles"),
    ("protect", 0, "intro transformation pose (Bastel)"),
    ("intro", 0, "intro loop after the transformation poses"),
    ("idle1", 0, "intro: kids playing marbles, loop"),
    ("throw", 0, "intro: kids flick their marbles"),
    ("idle2", 0, "intro: kids watching the marbles roll, loop"),
    ("hit4", 0, "shapes game: the wolf's marbles hit the child"),
    ("repair", 0, "marble machine: fixing a broken machine, loop"),
    ("ship_idle", 0, "pilot of the aircraft and the camel racer, loop"),
    ("ship_accelerate", 0, "pilot boosts"),
    ("ship_stop", 0, "pilot hits an obstacle"),
    ("ship_win", 0, "pilot wins, loop"),
    ("ship_wave", 0, "camel race start wave from the seat (Bastel)"),
    ("wave", 0, "camel race start wave (Pello, Odrin, Mina), profile pick random idle"),
    ("scuba_swim", 0, "diver, loop"),
    ("scuba_getitem", 0, "diver picks up a collectible"),
    ("scuba_hit", 0, "diver knocked back, one of three"),
    ("scuba_hit2", 0, "diver knocked back, one of three"),
    ("scuba_hit3", 0, "diver knocked back, one of three"),
    ("scuba_win", 0, "diver swims off after winning, loop"),
    ("shopping_run", 0, "shopping race run with the cart, loop"),
    ("shopping_findobject", 0, "shopping race: catching the right item"),
    ("derision_loop", 0, "shopping race won: teasing the wolf, loop"),
    ("sit", 0, "shopping race lost: sitting down, loop"),
    ("derision", 0, "draw-the-way end, tap reaction"),
    ("scare", 0, "penalty keeper concedes a goal, tap reaction"),
    ("scare_loop", 0, "penalty intro: caged friends frightened by the wolf, loop"),
    ("jail1", 0, "penalty: caged friends holding the bars, loop"),
    ("jail3", 0, "penalty: caged friends rattle the bars when a goal goes in"),
    ("penalty_left1", 0, "keeper dive to the left, high"),
    ("penalty_left2", 0, "keeper dive to the left, middle"),
    ("penalty_left3", 0, "keeper dive to the left, low"),
    ("penalty_right1", 0, "keeper dive to the right, high"),
    ("penalty_right2", 0, "keeper dive to the right, middle"),
    ("penalty_right3", 0, "keeper dive to the right, low"),
    ("face_happy", 1, "happy face over any body animation: wins, points, boosts"),
    ("face_normal", 1, "the face coming back to rest after another face"),
    ("face_bad", 1, "unhappy face: defeats, knock-backs, caged friends after a goal"),
    ("face_surprise", 1, "pilot hits an obstacle"),
]

WOLF = [
    ("idle", 0, "resting loop everywhere the wolf stands"),
    ("win", 0, "good move of the wolf as a reacting character, play-again celebration, camel race win"),
    ("win2", 0, "play-again screen after the child's defeat, loop"),
    ("evil", 0, "celebration on the bottle screen, marble machine visit, camel race lead, play-again button pressed"),
    ("evil2", 0, "good move as a reacting character, shapes game throw wind-up"),
    ("derision3", 0, "end-of-game win as a reacting character; profile create screen random action"),
    ("derision", 0, "tap reaction"),
    ("angry", 0, "lose reaction, profile create screen entrance, draw-the-way end, camel race"),
    ("angry_long", 0, "marbles to bottle: losing the marbles"),
    ("angry_loop", 0, "marbles to bottle, loop"),
    ("lose", 0, "end of a marbles match lost by the wolf"),
    ("lose_idle", 0, "sulking loop after losing"),
    ("sad", 0, "play-again after the child's win, draw-the-way end loop, bottle pour (track 1)"),
    ("sad2", 0, "play-again after the child's win, other pick"),
    ("walk_fast", 0, "profile create screen, play-again and bottle screens"),
    ("walk_sneak2", 0, "intro: sneaking up on the kids, first step"),
    ("walk_sneak3", 0, "intro: sneaking, second step"),
    ("walk_sneak4", 0, "intro: sneaking, stop and grin"),
    ("throw", 0, "shapes game and draw-the-way: throwing the marbles"),
    ("attack_portal", 0, "marble machine: one blow on a machine"),
    ("gun", 0, "penalty: holding the ball launcher, loop"),
    ("gun3", 0, "penalty intro: firing the ball launcher"),
    ("scare", 0, "profile create screen random action, tap reaction, slingshot creature hit"),
    ("carry_run3", 0, "shopping race run with the cart, loop"),
    ("carry_getitem2", 1, "shopping race: catching an item, upper body over the run"),
    ("carry_lose", 0, "shopping race lost by the wolf, loop, one of two"),
    ("carry_lose2", 0, "shopping race lost by the wolf, loop, one of two"),
    ("carry_win", 0, "shopping race won by the wolf, loop"),
    ("breaking2", 0, "aircraft race: the wolf's engine breaks"),
    ("falling_inplace", 0, "aircraft race: the wolf tumbling down, loop"),
    ("slime", 2, "slingshot game: slime on the wolf after a hit, and in the closing parade (track 1)"),
    ("face_angry", 1, "angry face (tracks 1 and 2)"),
    ("face_happy", 1, "happy face (tracks 1 and 2)"),
    ("face_happy2", 1, "sly grin when ahead"),
    ("face_mad", 2, "shopping race grumpy face, loop"),
    ("face_veryhappy", 2, "shopping race: the wolf caught an item"),
]

HAND = [
    ("click", 0, "tutorial hand taps (Hand.Click)"),
    ("in", 0, "tutorial hand presses and holds (Hand.Hold)"),
    ("out", 0, "tutorial hand lets go, also its idle (Hand.Release, Hand.Idle)"),
]

MACHINE = [
    ("idle", 0, "marble machine: a machine at rest, loop"),
    ("marble", 0, "marble machine: the machine works the marble and passes it on"),
    ("hit", 0, "marble machine: one wolf blow"),
    ("crash", 0, "marble machine: the machine breaks"),
    ("broken", 0, "marble machine: broken, smoking and sparking until repaired, loop"),
]

PORTAL = [
    ("idle", 0, "marble machine: the wolf's portal swirls while he is out, loop"),
    ("open", 0, "marble machine: the portal opens under the wolf"),
]

RUN_BOTTLE = [
    ("idle", 0, "marble machine: the bottle at the end of the run, loop"),
    ("marble", 0, "marble machine: a delivered marble lands in the bottle"),
]

SLINGSHOT = [
    ("still", 0, "slingshot: at rest, loop"),
    ("pull", 0, "slingshot: pressed, the band is pulled back"),
    ("hold", 0, "slingshot: held back while the finger moves it, loop"),
    ("shoot", 0, "slingshot: let go, the band snaps"),
]

CREATURE = [
    ("idle", 0, "slingshot creature: up and waiting, loop"),
    ("in", 0, "slingshot creature: popping up"),
    ("hit", 0, "slingshot creature: hit by a ball"),
    ("out", 0, "slingshot creature: dizzy after a hit, loop"),
    ("slime", 2, "slingshot creature: slime on the head after a hit, and in the closing parade (track 1)"),
]

BARROW = [
    ("run", 0, "shopping race: the wolf's barrow rolling, loop"),
]

SEA_CREATURE = [
    ("swim", 0, "submarine race creature swimming, loop"),
    ("goingup", 0, "submarine race creature after hitting the diver: turns up and swims away"),
]

# The aircraft race's own figures (tools/figures/games/running.py).
RUNNING_FLAME = [
    ("idle", 0, "aircraft engine flame at cruise, loop"),
    ("propulsion", 0, "aircraft engine flame while the finger holds or after a boost, loop"),
]
RUNNING_WOLF_CRAFT = [
    ("idle", 0, "the wolf's craft flying, loop"),
    ("win", 0, "the wolf's craft gloating after winning the race, loop; its win_voice event plays his voice"),
    ("breaking2", 0, "the wolf's craft's engine fails at the finish"),
    ("falling_inplace", 0, "the wolf's craft going down after the engine failure, loop"),
]
RUNNING_TRAP = [
    ("open_close", 0, "the trap's jaws snapping while it waits, loop"),
    ("close", 0, "the trap snaps shut on the aircraft"),
]

# Names the scenes choose for their own lists; every one is in the tables above.
SCENE_LISTS = {
    "ProfileMenuController.RandomIdleAnimations": ["wave", "menu_jump", "jump2", "lobby_wave"],
    "profile create screen _wolfRandomAnimation": ["evil", "derision3", "scare"],
    "profile create screen _wolfIdleAnimations": ["idle"],
    "InGameCharacter._burlaAnimationsNames (children)": ["jump", "derision", "scare"],
    "InGameCharacter._burlaAnimationsNames (wolf)": ["evil", "derision", "scare"],
    "penalty _goodAction": ["jump", "jump2", "win"],
    "draw-the-way goal zone _anims": ["jump", "jump2", "win"],
    "draw-the-way _wolfAnims": ["evil", "evil2", "win"],
    "slingshot wolf creature (idle, in, hit, out)": ["idle", "evil", "scare", "sad"],
}

CAMEL_RACER = [
    ("idle", 0, "camel race: the racer gallops while the race runs"),
    ("arm", 0, "camel race: the racer stands ready before the start and after the end"),
]

BOARD_MOLE = [
    ("idle_normal", 0, "camel race: the board's mole rests while it bobs"),
    ("laugh_normal", 0, "camel race: a ball bounced off the mole, it laughs"),
    ("angry_normal", 0, "camel race: a ball bounced off the mole, it snaps"),
]


def table():
    def rows(t):
        return [{"name": n, "track": k, "use": u} for n, k, u in t]
    for key, names in SCENE_LISTS.items():
        pool = {n for n, _, _ in (WOLF if "wolf" in key.lower() else CHILD)}
        missing = [n for n in names if n not in pool]
        assert not missing, f"{key}: {missing} not in the table"
    return {
        "format": "pello-animation-names",
        "version": 1,
        "groups": [
            {"group": "children", "figures": ["Pello", "Odrin", "Mina", "Bastel"], "animations": rows(CHILD)},
            {"group": "wolf", "figures": ["Wolf"], "animations": rows(WOLF)},
            {"group": "hand", "figures": ["Hand"], "animations": rows(HAND)},
            {"group": "camel racers", "figures": ["CamelRacer", "WolfRacer"], "animations": rows(CAMEL_RACER)},
            {"group": "camel board mole", "figures": ["BoardMole"], "animations": rows(BOARD_MOLE)},
            {"group": "machines", "figures": ["MachineBase", "MachineWheel", "MachineSpring", "MachineConveyor",
                                              "MachineTube"], "animations": rows(MACHINE)},
            {"group": "portal", "figures": ["Portal"], "animations": rows(PORTAL)},
            {"group": "run bottle", "figures": ["RunBottle"], "animations": rows(RUN_BOTTLE)},
            {"group": "slingshot", "figures": ["Slingshot"], "animations": rows(SLINGSHOT)},
            {"group": "creatures", "figures": ["Gearbot", "Bear"], "animations": rows(CREATURE)},
            {"group": "barrow", "figures": ["Barrow"], "animations": rows(BARROW)},
            {"group": "sea creatures", "figures": ["Pufferfish", "Jellyfish"], "animations": rows(SEA_CREATURE)},
            {"group": "running flame", "figures": ["Flame"], "animations": rows(RUNNING_FLAME)},
            {"group": "running wolf craft", "figures": ["WolfCraft"], "animations": rows(RUNNING_WOLF_CRAFT)},
            {"group": "running trap", "figures": ["Trap"], "animations": rows(RUNNING_TRAP)},
        ],
        "sceneLists": SCENE_LISTS,
    }


def write_names(path):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(table(), f, indent=1, ensure_ascii=False)
        f.write("\n")
