#!/usr/bin/env bash
# The rules do not know the language: the whole game along the houses' planned routes, played in
# the Russian and in the English edition with the same seed, gives the same snapshots pass for pass
# but for the edition's name. BUILD is the build folder whose game plays.
set -euo pipefail
build=$(realpath "$1")
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for language in ru en; do
  scripts/snapshots --language "$language" "$build" "$work/$language" 500 >/dev/null
  mkdir "$work/$language-rules"
  for snapshot in "$work/$language"/*.json; do
    jq -S 'del(.language)' "$snapshot" >"$work/$language-rules/$(basename "$snapshot")"
  done
done
[ "$(jq -r .language "$work/en/end.json")" = en ] || { echo "FAIL: the English run played another edition" >&2; exit 1; }
diff -r "$work/ru-rules" "$work/en-rules" >&2 || { echo "FAIL: the editions played differently" >&2; exit 1; }
