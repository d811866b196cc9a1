#!/bin/sh
# Renders every screen (the screen scripts of bench/front/screens and
# tests/ui/screens: the settings' cards, right and wrong answers; tools/screens:
# the daily panel, the leave question, the card gallery) into OUT,
# each from its "# scene N", "# seed N" and "# date YYYY-MM-DD" (today's date
# for this run) when it gives them,
# once per palette, text scale and language asked for:
#   tools/render-screens.sh OUT [PALETTES [SCALES [LANGUAGES]]]
#   tools/render-screens.sh /tmp/shots "standard colourblind highcontrast" "100 150"
#   tools/render-screens.sh /tmp/shots standard 100 "en es pt_BR fr de it"
# Each run gets a fresh data folder; the pictures land in OUT/PALETTE-SCALE/SCRIPT/
# (English, the default) or OUT/PALETTE-SCALE-LANGUAGE/SCRIPT/.
set -eu
out=$1
palettes=${2:-"standard colourblind highcontrast"}
scales=${3:-"100 150"}
languages=${4:-en}
root=$(cd "$(dirname "$0")/.." && pwd)
game=${PITCHQUIZ:-$root/build/release/bin/pitchquiz}
for palette in $palettes; do
  for scale in $scales; do
    for lang in $languages; do
      set_name=$palette-$scale
      [ "$lang" = en ] || set_name=$set_name-$lang
      for script in "$root"/bench/front/screens/*.txt "$root"/tests/ui/screens/*.txt "$root"/tools/screens/*.txt; do
        name=$(basename "$script" .txt)
        dir="$out/$set_name/$name"
        mkdir -p "$dir"
        data=$(mktemp -d)
        scene=$(sed -n 's/^# scene \([0-9]*\)$/\1/p' "$script" | head -n 1)
        seed=$(sed -n 's/^# seed \([0-9]*\)$/\1/p' "$script" | head -n 1)
        date=$(sed -n 's/^# date \([0-9-]*\)$/\1/p' "$script" | head -n 1)
        (cd "$dir" && "$game" --headless --data-dir "$data" --mute --fixed-dt 0.016666 \
          --scene "${scene:-0}" --seed "${seed:-1}" --palette "$palette" --text-scale "$scale" \
          --lang "$lang" ${date:+--date "$date"} --script "$script" > run.log 2>&1) || echo "$set_name/$name: failed (see $dir/run.log)"
        rm -rf "$data"
      done
    done
  done
done
