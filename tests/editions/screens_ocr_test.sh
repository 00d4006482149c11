#!/usr/bin/env bash
# Both editions read by OCR (tesseract with its English and Russian models): the main menu, the
# options, the three help pages and both endings. Each English screen shows the English words it
# should and no Cyrillic word (three or more Cyrillic letters in a row); each Russian screen shows
# Cyrillic words, so the check can see them. BUILD is the build folder whose game is shot.
set -euo pipefail
build=$(realpath "$1")
cd "$(dirname "$0")/../.."
command -v tesseract >/dev/null || { echo "no tesseract (scripts/setup installs it)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
screens="menu options help help2 help3 game-over game-complete"

# The words each English screen shows that OCR reads reliably over the game's night-blue glass.
declare -A words=(
  [menu]="High scores"
  [options]="Options|Full screen|Music|Sound|Your name|Apply"
  [help]="The goal|burglar of the night"
  [help2]="walk left and right|open a door, call the lift"
  [help3]="Things and dangers|Keys of four colours"
  [game-over]="Your score|Your name"
  [game-complete]="You won!|Every house|robbed!|Your score"
)

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}
for language in en ru; do
  NK_BUILD=$build NK_SCREENS=$screens scripts/screens --language "$language" "$work/$language" >/dev/null
  for screen in $screens; do
    text=$(tesseract "$work/$language/$screen.png" - -l eng+rus 2>/dev/null)
    cyrillic=$(grep -oP '\p{Cyrillic}{3,}' <<<"$text" || true)
    if [ "$language" = en ]; then
      [ -z "$cyrillic" ] || fail "$screen (en) shows Cyrillic: $(tr '\n' ' ' <<<"$cyrillic")"
      IFS='|' read -ra expected <<<"${words[$screen]}"
      for w in "${expected[@]}"; do
        grep -qF "$w" <<<"$text" || fail "$screen (en) does not read \"$w\": $(tr '\n' ' ' <<<"$text")"
      done
    else
      [ -n "$cyrillic" ] || fail "$screen (ru) shows no Cyrillic word: $(tr '\n' ' ' <<<"$text")"
    fi
  done
done
exit $failed
