"""Translated labels of the front-end screens, one entry per language code, and
the game table (assets/games.json)."""
import json
import os

LANGS = ["es", "en", "de", "fr", "pt", "la", "ru", "it", "ko", "fa"]


def row(es, en, de, fr, pt, la, ru, it, ko, fa):
    return dict(zip(LANGS, [es, en, de, fr, pt, la, ru, it, ko, fa]))


LABELS = {
    "who_plays": row("¿Quién juega?", "Who is playing?", "Wer spielt?", "Qui joue ?", "Quem joga?",
                     "¿Quién juega?", "Кто играет?", "Chi gioca?", "누가 할까요?", "چه کسی بازی می‌کند؟"),
    "choose_friend": row("¡Elige a tu amigo!", "Choose your friend!", "Wähle deinen Freund!", "Choisis ton ami !",
                         "Escolhe o teu amigo!", "¡Elige a tu amigo!", "Выбери друга!", "Scegli il tuo amico!",
                         "친구를 골라요!", "دوستت را انتخاب کن!"),
    "new_player": row("Nuevo", "New", "Neu", "Nouveau", "Novo", "Nuevo", "Новый", "Nuovo", "새 친구", "جدید"),
    "delete_player": row("¿Borrar este jugador?", "Delete this player?", "Diesen Spieler löschen?",
                         "Supprimer ce joueur ?", "Apagar este jogador?", "¿Borrar este jugador?",
                         "Удалить этого игрока?", "Eliminare questo giocatore?", "이 친구를 지울까요?",
                         "این بازیکن حذف شود؟"),
    "language": row("Idioma", "Language", "Sprache", "Langue", "Idioma", "Idioma", "Язык", "Lingua", "언어", "زبان"),
    "coming_soon": row("¡Muy pronto!", "Coming soon!", "Bald da!", "Bientôt !", "Em breve!", "¡Muy pronto!",
                       "Скоро!", "Presto!", "곧 만나요!", "به زودی!"),
    "intro_1": row("Los amigos juegan a las canicas", "The friends play marbles", "Die Freunde spielen Murmeln",
                   "Les amis jouent aux billes", "Os amigos jogam ao berlinde", "Los amigos juegan a las canicas",
                   "Друзья играют в шарики", "Gli amici giocano a biglie", "친구들이 구슬치기를 해요",
                   "دوستان تیله‌بازی می‌کنند"),
}

# The game table, one row per game in value order: "game" (the enumeration name),
# "value", "scene", "picture" (the menu tile), "built" and "names" (by language).
GAMES_FILE = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "games.json")


def load_games(path=GAMES_FILE):
    with open(path, encoding="utf-8") as f:
        games = json.load(f)["games"]
    for i, g in enumerate(games):
        if g["value"] != i:
            raise SystemExit("%s: %s has the value %s; row %d must have %d" % (path, g["game"], g["value"], i, i))
        if sorted(g["names"]) != sorted(LANGS):
            raise SystemExit("%s: %s needs a name in each of %s" % (path, g["game"], " ".join(LANGS)))
    return games


GAMES = load_games()
