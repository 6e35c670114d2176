#!/bin/sh
# Renders the characters' short exclamations into <out>/<Character>/<expression>_<n>.wav.
#   render_voices.sh characters.tsv exclamations.tsv out-dir
# A row for "Kids" is spoken by each of the four children in their own voice.
set -eu

characters=$1
table=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
jobs=${PELLO_AUDIO_JOBS:-$(nproc 2>/dev/null || echo 2)}

# Trim the silence espeak-ng leaves around a syllable, keep a few milliseconds
# of air, and level every clip to the same peak after the character's colouring.
tail="silence 1 0.01 0.2% reverse silence 1 0.01 0.2% reverse pad 0.02 0.1 norm -3"

work="$out.tmp"
rm -rf "$work"
mkdir -p "$work"

joblist="$work/jobs.txt"
awk -F'\t' -v out="$work" -v tail="$tail" '
  function emit(who, p) {
    key = who "/" $2 "_" $3
    if (key in seen) { printf "%s:%d: %s appears twice\n", FILENAME, FNR, key > "/dev/stderr"; bad = 1; return }
    seen[key] = 1
    dirs[who] = 1
    p = pitch[who] + $4
    if (p < 0) p = 0
    if (p > 99) p = 99
    printf "%s/%s.wav\t%s\t%d\t%s\t1\tgain -6 rate 44100 %s %s\t%s\n", out, key, voice[who], p, speed[who], effects[who], tail, $5
  }
  FNR == 1 { next }
  NR == FNR { voice[$1] = $2; pitch[$1] = $3; speed[$1] = $4; effects[$1] = $5; next }
  $0 == "" { next }
  {
    if (NF != 5 || $5 == "") { printf "%s:%d: expected character, expression, n, pitch, text\n", FILENAME, FNR > "/dev/stderr"; bad = 1; next }
    if ($2 !~ /^[a-z_]+$/ || $3 !~ /^[0-9]+$/) { printf "%s:%d: bad expression or number\n", FILENAME, FNR > "/dev/stderr"; bad = 1; next }
    if ($1 == "Kids") { emit("Pello"); emit("Odrin"); emit("Mina"); emit("Bastel"); next }
    if (!($1 in voice)) { printf "%s:%d: unknown character \"%s\"\n", FILENAME, FNR, $1 > "/dev/stderr"; bad = 1; next }
    emit($1)
  }
  END {
    if (bad) exit 1
    for (d in dirs) system("mkdir -p \"" out "/" d "\"")
  }' "$characters" "$table" > "$joblist"

count=$(wc -l < "$joblist")
tr '\n' '\0' < "$joblist" | xargs -0 -r -P "$jobs" -n 1 sh "$here/speak_clip.sh"
rm -f "$joblist"

made=$(find "$work" -name '*.wav' | wc -l)
if [ "$made" -ne "$count" ]; then
  echo "render_voices: made $made of $count clips" >&2
  exit 1
fi
rm -rf "$out"
mv "$work" "$out"
echo "Voices: $count clips in $out"
