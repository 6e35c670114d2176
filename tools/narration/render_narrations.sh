#!/bin/sh
# Renders every row of the narration table into <out>/<lang>/<clip>.ogg.
#   render_narrations.sh narrations.tsv voices.tsv out-dir
# The whole folder is rebuilt beside the old one and swapped in at the end,
# so a failed run never leaves a half-rendered set behind.
set -eu

table=$1
voices=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
jobs=${PELLO_AUDIO_JOBS:-$(nproc 2>/dev/null || echo 2)}

# Speech from espeak-ng is 22.05 kHz with long tails: resample to the game's
# rate (the mixer's 48 kHz, so nothing is resampled when it plays), drop rumble, trim the silence around the words, leave a short breath
# before and after, and bring every clip to the same peak.
finish="gain -6 rate 48000 highpass 70 silence 1 0.02 0.2% reverse silence 1 0.02 0.2% reverse pad 0.08 0.25 norm -3"

work="$out.tmp"
rm -rf "$work"
mkdir -p "$work"

joblist="$work/jobs.txt"
awk -F'\t' -v out="$work" -v finish="$finish" '
  FNR == 1 { next }                                  # header line of both files
  NR == FNR { voice[$1] = $2; pitch[$1] = $3; speed[$1] = $4; gap[$1] = $5; next }
  $0 == "" { next }
  {
    if (NF != 3 || $3 == "") { printf "%s:%d: expected clip, lang, text\n", FILENAME, FNR > "/dev/stderr"; bad = 1; next }
    if ($1 !~ /^[a-z0-9_]+$/) { printf "%s:%d: bad clip name \"%s\"\n", FILENAME, FNR, $1 > "/dev/stderr"; bad = 1; next }
    if (!($2 in voice)) { printf "%s:%d: no voice for language \"%s\"\n", FILENAME, FNR, $2 > "/dev/stderr"; bad = 1; next }
    key = $1 "/" $2
    if (key in seen) { printf "%s:%d: %s appears twice\n", FILENAME, FNR, key > "/dev/stderr"; bad = 1; next }
    seen[key] = 1
    dirs[$2] = 1
    printf "%s/%s/%s.ogg\t%s\t%s\t%s\t%s\t%s\t%s\n", out, $2, $1, voice[$2], pitch[$2], speed[$2], gap[$2], finish, $3
  }
  END {
    if (bad) exit 1
    for (d in dirs) system("mkdir -p \"" out "/" d "\"")
  }' "$voices" "$table" > "$joblist"

count=$(wc -l < "$joblist")
tr '\n' '\0' < "$joblist" | xargs -0 -r -P "$jobs" -n 1 sh "$here/speak_clip.sh"
rm -f "$joblist"

made=$(find "$work" -name '*.ogg' | wc -l)
if [ "$made" -ne "$count" ]; then
  echo "render_narrations: made $made of $count clips" >&2
  exit 1
fi
rm -rf "$out"
mv "$work" "$out"
echo "Narrations: $count clips in $out"
