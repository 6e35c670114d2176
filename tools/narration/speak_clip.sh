#!/bin/sh
# Speaks one line with espeak-ng and finishes it with sox.
# The single argument is one job line, tab separated:
#   output.wav  voice  pitch  speed  word-gap  sox-effects  text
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
done_tmp="$out.tmp.wav"
printf '%s\n' "$text" | espeak-ng --stdin -v "$voice" -p "$pitch" -s "$speed" -g "$gap" -w "$raw"
[ "$effects" = "-" ] && effects=""
# The effect list is split into words on purpose: it is a sox effect chain.
# -D: no dither, so the same parameters always give the same file.
# shellcheck disable=SC2086
sox -D "$raw" -b 16 -c 1 "$done_tmp" $effects
rm -f "$raw"
mv "$done_tmp" "$out"
