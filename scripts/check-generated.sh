#!/usr/bin/env bash
# Regenerates every generated file the repository commits and fails when one
# differs from the committed (or staged) version, or when a generator writes a
# file git does not know. Hand-written files are never written by these tools.
# Every generator is deterministic and needs only python3's standard library.
#   scripts/check-generated.sh
# Stage or commit your own changes first: the check compares against the index.
set -euo pipefail
cd "$(dirname "$0")/.."
export PYTHONHASHSEED=0 PYTHONDONTWRITEBYTECODE=1

# In dependency order: the art first (the figures and the shapes scene read it),
# the puzzles before the scene that lists them.
GENERATORS=(
  "tools/artgen/artgen.py"                # assets/art/: characters, interface, flags, backgrounds, menu tiles
  "tools/artgen/camelrace.py"             # the art of each game that has its own: assets/art/games/<game>/
  "tools/artgen/drawtheway.py"
  "tools/artgen/marbles.py"
  "tools/artgen/penalty.py"
  "tools/artgen/running.py"
  "tools/artgen/shapes.py"
  "tools/artgen/shopping.py"
  "tools/artgen/submarine.py"
  "tools/easing/make_easing_curves.py"    # assets/curves/
  "tools/figures/figures.py"              # assets/skeletons/, the figures' art, animation-names.json
  "tools/frontend/make_scenes.py"         # front-end scenes, templates/Canvas.json, title art, placeholders
  "tools/gamescenes/penalty.py"           # scenes/Penalty.json, templates/Penalty/
  "tools/gamescenes/races.py"             # scenes/Carros.json, SubmarineRace.json and their templates
  "tools/gamescenes/running.py"           # scenes/Running.json, templates/Running/
  "tools/mazegen/mazegen.py"              # scenes/Pacman.json, CircularMaze.json, their mazes and art
  "tools/puzzlegen/puzzlegen.py"          # templates/DrawTheWay/
  "tools/puzzlegen/scene.py"              # scenes/DrawTheWay.json
  "tools/shapes/make_scene.py"            # scenes/Shapes.json
  "tools/figures/games/_marblerace_scene.py"  # scenes/new_MarbleRace.json, its template and background
  "tools/figures/games/_tirachinas_scene.py"  # scenes/Tirachinas.json, its templates, sky and hills
)
for g in "${GENERATORS[@]}"; do
  echo "== $g"
  python3 "$g" >/dev/null
done

status=0
# Every generator writes under assets/.
if ! git diff --exit-code --stat -- assets; then
  git diff -- assets | head -200
  echo "check-generated: the files above differ from what their generators write;" >&2
  echo "  run the generator and commit its output (git diff shows the difference)" >&2
  status=1
fi
untracked="$(git ls-files --others --exclude-standard -- assets)"
if [ -n "$untracked" ]; then
  echo "check-generated: generators wrote files git does not know:" >&2
  echo "$untracked" >&2
  status=1
fi
[ "$status" = 0 ] && echo "check-generated: every generated file matches its generator"
exit "$status"
