#!/usr/bin/env bash
# Regenerates the program's own pictures, icons and sounds under resources/.
# Needs the project's build packages and sox (apt-get install sox).
# The output is committed; the build never runs this.
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
ROOT="$(dirname "$HERE")"
BUILD="$ROOT/build-resources"

cmake -S "$HERE/tools" -B "$BUILD" >/dev/null
cmake --build "$BUILD" >/dev/null
QT_QPA_PLATFORM=offscreen "$BUILD/draw_resources" "$HERE"

# Sounds: 22050 Hz, 16-bit mono PCM, which every WAV player reads; -R makes sox's
# dither and noise repeatable, so the files come out the same on every run.
S="$HERE/sounds"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
fmt=(-r 22050 -b 16 -c 1)

# Click: a short, soft tick.
sox -R -n "${fmt[@]}" "$S/Click.WAV" synth 0.03 sine 1900 fade l 0 0.03 0.027 vol 0.6

# OPEN: a rising two-note chime.
sox -R -n "${fmt[@]}" "$T/o1.wav" synth 0.16 sine 659 fade q 0.005 0.16 0.06 vol 0.5
sox -R -n "${fmt[@]}" "$T/o2.wav" synth 0.40 sine 988 fade q 0.005 0.40 0.30 vol 0.5
sox -R "$T/o1.wav" "$T/o2.wav" "$S/OPEN.WAV"

# CASH1: the drawer's rattle, then a two-tone bell.
sox -R -n "${fmt[@]}" "$T/c1.wav" synth 0.07 brownnoise fade l 0 0.07 0.05 vol 0.4
sox -R -n "${fmt[@]}" "$T/c2.wav" synth 0.60 sine 2093 fade l 0 0.60 0.55 vol 0.45
sox -R -n "${fmt[@]}" "$T/c3.wav" synth 0.60 sine 2637 fade l 0 0.60 0.55 vol 0.35
sox -R -m "$T/c2.wav" "$T/c3.wav" "$T/bell.wav"
sox -R "$T/c1.wav" "$T/bell.wav" "$S/CASH1.WAV"

# BEEP: a plain warning beep.
sox -R -n "${fmt[@]}" "$S/BEEP.WAV" synth 0.22 square 880 fade l 0.005 0.22 0.02 vol 0.25
