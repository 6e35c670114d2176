#!/bin/sh
# Encodes every <in>/<name>.wav as Ogg Vorbis into <out>/<name>.ogg with sox,
# keeping the rate and channels.
#   encode_ogg.sh in-dir out-dir quality
# The whole folder is rebuilt beside the old one and swapped in at the end,
# so a failed run never leaves a half-encoded set (or a stale sound) behind.
set -eu

in=$1
out=$2
quality=$3
jobs=${PELLO_AUDIO_JOBS:-$(nproc 2>/dev/null || echo 2)}

work="$out.tmp"
rm -rf "$work"
mkdir -p "$work"
count=$(find "$in" -maxdepth 1 -name '*.wav' | wc -l)
# -D: no dither and -R: a fixed stream serial, so the same sound always gives the same file.
find "$in" -maxdepth 1 -name '*.wav' -print0 |
  xargs -0 -r -P "$jobs" -I '{}' sh -c 'f=$1; sox -D -R "$f" -C "$2" "$3/$(basename "$f" .wav).ogg"' sh '{}' "$quality" "$work"
made=$(find "$work" -name '*.ogg' | wc -l)
if [ "$made" -ne "$count" ]; then
  echo "encode_ogg: made $made of $count files from $in" >&2
  exit 1
fi
rm -rf "$out"
mv "$work" "$out"
