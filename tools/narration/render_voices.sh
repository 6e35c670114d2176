#!/bin/sh
# Renders the characters' short exclamations in every language:
# <out>/<Character>/<expression>_<n>.ogg in the default language (English) and
# <out>/<lang>/<Character>/<expression>_<n>.ogg in the others.
#   render_voices.sh characters.tsv exclamations.tsv voices.tsv out-dir
# characters.tsv gives each character's espeak-ng variant, pitch, speed and
# sox colouring; voices.tsv (the narration voices) gives the language voice
# the variant goes on; exclamations.tsv has one column of text per language.
# A row for "Kids" is spoken by each of the four children in their own voice.
set -eu

characters=$1
table=$2
languages=$3
out=$4
here=$(cd "$(dirname "$0")" && pwd)
jobs=${PELLO_AUDIO_JOBS:-$(nproc 2>/dev/null || echo 2)}
default_lang=en

# Trim the silence espeak-ng leaves around a syllable, keep a few milliseconds
# of air, and level every clip to the same peak after the character's colouring.
tail="silence 1 0.01 0.2% reverse silence 1 0.01 0.2% reverse pad 0.02 0.1 norm -3"

work="$out.tmp"
rm -rf "$work"
mkdir -p "$work"

joblist="$work/jobs.txt"
awk -F'\t' -v out="$work" -v tail="$tail" -v deflang="$default_lang" '
  function emit(who, lang, text,   key, dir, p, base) {
    dir = lang == deflang ? who : lang "/" who
    key = dir "/" $2 "_" $3
    if (key in seen) { printf "%s:%d: %s appears twice\n", FILENAME, FNR, key > "/dev/stderr"; bad = 1; return }
    seen[key] = 1
    dirs[dir] = 1
    p = pitch[who] + $4
    if (p < 0) p = 0
    if (p > 99) p = 99
    base = langvoice[lang]
    sub(/\+.*/, "", base)
    printf "%s/%s.ogg\t%s+%s\t%d\t%s\t1\tgain -6 rate 48000 %s %s\t%s\n", out, key, base, variant[who], p, speed[who], effects[who], tail, text
  }
  FNR == 1 { file++ }
  file == 1 && FNR == 1 { next }
  file == 1 { langvoice[$1] = $2; next }
  file == 2 && FNR == 1 { next }
  file == 2 { variant[$1] = $2; pitch[$1] = $3; speed[$1] = $4; effects[$1] = $5; next }
  FNR == 1 {
    for (i = 5; i <= NF; i++) {
      if (!($i in langvoice)) { printf "%s:1: no voice for language \"%s\"\n", FILENAME, $i > "/dev/stderr"; bad = 1 }
      col[i] = $i
    }
    ncols = NF
    for (l in langvoice) {
      found = 0
      for (i = 5; i <= NF; i++) if (col[i] == l) found = 1
      if (!found) { printf "%s:1: no column for language \"%s\"\n", FILENAME, l > "/dev/stderr"; bad = 1 }
    }
    next
  }
  $0 == "" { next }
  {
    if (NF != ncols) { printf "%s:%d: expected character, expression, n, pitch and one text per language\n", FILENAME, FNR > "/dev/stderr"; bad = 1; next }
    if ($2 !~ /^[a-z_]+$/ || $3 !~ /^[0-9]+$/) { printf "%s:%d: bad expression or number\n", FILENAME, FNR > "/dev/stderr"; bad = 1; next }
    if ($1 != "Kids" && !($1 in variant)) { printf "%s:%d: unknown character \"%s\"\n", FILENAME, FNR, $1 > "/dev/stderr"; bad = 1; next }
    for (i = 5; i <= NF; i++) {
      if ($i == "") { printf "%s:%d: no %s text\n", FILENAME, FNR, col[i] > "/dev/stderr"; bad = 1; continue }
      if ($1 == "Kids") { emit("Pello", col[i], $i); emit("Odrin", col[i], $i); emit("Mina", col[i], $i); emit("Bastel", col[i], $i) }
      else emit($1, col[i], $i)
    }
  }
  END {
    if (bad) exit 1
    for (d in dirs) system("mkdir -p \"" out "/" d "\"")
  }' "$languages" "$characters" "$table" > "$joblist"

count=$(wc -l < "$joblist")
tr '\n' '\0' < "$joblist" | xargs -0 -r -P "$jobs" -n 1 sh "$here/speak_clip.sh"
rm -f "$joblist"

made=$(find "$work" -name '*.ogg' | wc -l)
if [ "$made" -ne "$count" ]; then
  echo "render_voices: made $made of $count clips" >&2
  exit 1
fi
rm -rf "$out"
mv "$work" "$out"
echo "Voices: $count clips in $out"
