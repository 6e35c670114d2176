#!/bin/sh
# Speaks one line with espeak-ng, finishes it with sox and encodes it as Ogg
# Vorbis (mono, at the rate the effect chain ends on: the game's 48 kHz).
# The single argument is one job line, tab separated:
#   output.ogg  voice  pitch  speed  word-gap  sox-effects  text
# Empty fields are not allowed (tabs collapse in read); use "-" for no effects.
set -eu

tab=$(printf '\t')
IFS="$tab" read -r out voice pitch speed gap effects text <<JOB
$1
JOB

if [ -z "${text:-}" ]; then
  echo "speak_clip: incomplete job line: $1" >&2
  exit 1
fi

raw="$out.raw.wav"
done_tmp="$out.tmp.ogg"
printf '%s\n' "$text" | espeak-ng --stdin -v "$voice" -p "$pitch" -s "$speed" -g "$gap" -w "$raw"
[ "$effects" = "-" ] && effects=""
# The effect list is split into words on purpose: it is a sox effect chain.
# -D: no dither and -R: a fixed stream serial, so the same parameters always
# give the same file. Vorbis quality 4 (about 64 kbit/s for mono speech)
# keeps the consonants and the characters' colouring clean.
# shellcheck disable=SC2086
sox -D -R "$raw" -c 1 -C 4 "$done_tmp" $effects
rm -f "$raw"
mv "$done_tmp" "$out"
