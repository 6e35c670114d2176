"""Translated labels of the front-end screens, one entry per language code."""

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

# Game names by scene name, in enumeration order of the games.
GAMES = [
    ("AIRCRAFT_RACE", "Running", "game_aircraft",
     row("Carrera de aviones", "Aircraft race", "Flugzeugrennen", "Course d'avions", "Corrida de aviões",
         "Carrera de aviones", "Гонка самолётов", "Corsa di aerei", "비행기 경주", "مسابقه هواپیما")),
    ("MARBLES", "Marbles", "game_marbles",
     row("Canicas", "Marbles", "Murmeln", "Billes", "Berlindes", "Canicas", "Шарики", "Biglie", "구슬치기",
         "تیله‌بازی")),
    ("CIRCULAR_MAZE", "CircularMaze", "game_circular_maze",
     row("Laberinto redondo", "Round maze", "Runder Irrgarten", "Labyrinthe rond", "Labirinto redondo",
         "Laberinto redondo", "Круглый лабиринт", "Labirinto rotondo", "동그라미 미로", "هزارتوی گرد")),
    ("GEOMETRIC_SHAPES", "Shapes", "game_shapes",
     row("Figuras", "Shapes", "Formen", "Formes", "Formas", "Figuras", "Фигуры", "Forme", "도형", "شکل‌ها")),
    ("SLINGSHOT", "Tirachinas", "game_slingshot",
     row("Tirachinas", "Slingshot", "Steinschleuder", "Lance-pierre", "Fisga", "Resortera", "Рогатка", "Fionda",
         "새총", "تیرکمان")),
    ("SHOPPING", "Carros", "game_shopping",
     row("De compras", "Shopping", "Einkaufen", "Les courses", "Às compras", "De compras", "Покупки", "La spesa",
         "장보기", "خرید")),
    ("DRAW_THE_WAY", "DrawTheWay", "game_draw_the_way",
     row("Dibuja el camino", "Draw the way", "Mal den Weg", "Dessine le chemin", "Desenha o caminho",
         "Dibuja el camino", "Нарисуй дорогу", "Disegna la strada", "길 그리기", "راه را بکش")),
    ("MARBLE_MACHINE", "new_MarbleRace", "game_marble_machine",
     row("Máquina de canicas", "Marble machine", "Murmelmaschine", "Machine à billes", "Máquina de berlindes",
         "Máquina de canicas", "Машина для шариков", "Macchina delle biglie", "구슬 기계", "ماشین تیله")),
    ("PACMAN", "Pacman", "game_maze_chase",
     row("Persecución en el laberinto", "Maze chase", "Jagd im Irrgarten", "Poursuite dans le labyrinthe",
         "Perseguição no labirinto", "Persecución en el laberinto", "Погоня в лабиринте",
         "Inseguimento nel labirinto", "미로 술래잡기", "تعقیب در هزارتو")),
    ("PENALTY", "Penalty", "game_penalty",
     row("Penaltis", "Penalty shoot-out", "Elfmeterschießen", "Tirs au but", "Penáltis", "Penales", "Пенальти",
         "Rigori", "승부차기", "ضربات پنالتی")),
    ("CAMEL_RACE", "CamelRace", "game_camel",
     row("Carrera de camellos", "Camel race", "Kamelrennen", "Course de chameaux", "Corrida de camelos",
         "Carrera de camellos", "Верблюжьи бега", "Corsa dei cammelli", "낙타 경주", "مسابقه شتر")),
    ("SUBMARINE_RACE", "SubmarineRace", "game_submarine",
     row("Carrera de submarinos", "Submarine race", "U-Boot-Rennen", "Course de sous-marins",
         "Corrida de submarinos", "Carrera de submarinos", "Гонка подводных лодок", "Corsa di sottomarini",
         "잠수함 경주", "مسابقه زیردریایی")),
]
