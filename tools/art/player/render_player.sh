#!/usr/bin/env bash
# Renders the cartoon player's art to PNG from a scratch copy of the assets folder (the
# player's library joins the start-up libraries there only), so assets/ is never touched.
#   bash tools/art/player/render_player.sh build/dev/playpark /tmp/player
set -euo pipefail
playpark=${1:?playpark binary}
out=${2:-/tmp/player}
here=$(cd "$(dirname "$0")/../../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$here/assets/." "$scratch/"
cp "$here/assets/movies/player.json" "$scratch/library/zz_player.json"
mkdir -p "$out"
for s in movies.ListView movies.PlayerView movies.NewMovieHint; do
  "$playpark" --assets "$scratch" --render-symbol "$s" --out "$out/$s.png"
done
"$playpark" --assets "$scratch" --render-symbol movies.PlayerView --frame 1 --out "$out/player.png"
