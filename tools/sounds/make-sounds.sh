#!/usr/bin/env bash
# Makes the sound set: every sound of sounds.txt, synthesised with sox (music and effects)
# or spoken by espeak-ng (speech), levelled, encoded as mono 22.05 kHz OGG into
# assets/sounds/{fx,music,speech}/ID.ogg, and listed with its length in
# assets/sounds/manifest.json. Only needed to change the set; the build uses the files.
#
#   tools/sounds/make-sounds.sh [--out DIR] [ID...]
#
# With ids, only those sounds are made again (the manifest is always rewritten from all
# the files). Needs sox, libsox-fmt-all, espeak-ng and vorbis-tools (oggenc).
set -euo pipefail

TOOLS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$TOOLS/../.." && pwd)
OUT=$ROOT/assets/sounds
SOUNDS_TOOLS=$TOOLS
# oggenc quality (-1 smallest .. 10 best), by kind: music and speech want a little more.
declare -A QUALITY=([effect]=1 [music]=3 [speech]=2)
PEAK_LIMIT=-2      # dBFS before encoding; the encoder's overshoot stays under -1

die() { echo "make-sounds: $*" >&2; exit 1; }

# The same inputs give the same files: sox seeds its noise and dither with a fixed number,
# and every OGG stream gets a serial number made from its id.
export SOX_OPTS="-R"
serial_of() { printf '%s' "$1" | cksum | cut -d' ' -f1; }

only=()
while (($#)); do
  case $1 in
    --out) OUT=$2; shift 2 ;;
    -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
    -*) die "unknown option $1" ;;
    *) only+=("$1"); shift ;;
  esac
done

for tool in sox soxi espeak-ng oggenc awk; do
  command -v "$tool" >/dev/null || die "$tool is missing (scripts/deps.sh --tools installs it)"
done

# shellcheck source=lib/synth.sh
source "$TOOLS/lib/synth.sh"
# shellcheck source=lib/tune.sh
source "$TOOLS/lib/tune.sh"
# shellcheck source=lib/recipes.sh
source "$TOOLS/lib/recipes.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

folder_of() {
  case $1 in effect) echo fx ;; music) echo music ;; speech) echo speech ;; esac
}

# stat_of FILE NAME: one figure of sox's stats ("Pk lev dB", "RMS lev dB").
stat_of() {
  sox "$1" -n stats 2>&1 | awk -v key="$2" 'index($0, key) == 1 { print $NF }'
}

# loudest_50ms FILE: the level (dB) of the loudest 50 ms of the file.
loudest_50ms() {
  sox "$1" -t dat - | awk -v W=$((RATE / 20)) '
    NR > 2 { i = n % W; if (n >= W) sum -= ring[i]; ring[i] = $2 * $2; sum += ring[i]; n++
             if (sum > m) m = sum }
    END { if (m <= 0) print "-inf"; else printf "%.2f", 10 * log(m / W) / log(10) }'
}

# finish IN OUT KIND FORM: the set's common level and shape. Effects and speech are
# matched on their loudest 50 ms, music on its overall level (it plays at about a quarter
# of the effects' volume); nothing peaks above PEAK_LIMIT. Sounds played once get short
# fades so they start and end without a click; loops are left exactly as made.
finish() {
  local in=$1 out=$2 kind=$3 form=$4 target peak level gain
  local -a shape=()
  if [[ $form == once ]]; then
    shape=(highpass 25 fade t 0.003 0 0.012)
  fi
  fx "$in" "$W/shaped.wav" "${shape[@]}"
  case $kind/$form in
    music/*) target=-14 ;;
    speech/*) target=-13 ;;
    effect/loop) target=-18 ;;
    *) target=-14 ;;
  esac
  if [[ $kind == music ]]; then
    level=$(stat_of "$W/shaped.wav" "RMS lev dB")
  else
    level=$(loudest_50ms "$W/shaped.wav")
  fi
  peak=$(stat_of "$W/shaped.wav" "Pk lev dB")
  [[ $level == -inf || -z $level ]] && die "the sound is silent"
  gain=$(awk -v t="$target" -v l="$level" -v p="$peak" -v limit="$PEAK_LIMIT" \
    'BEGIN { g = t - l; if (p + g > limit) g = limit - p; printf "%.2f", g }')
  sox -q "$W/shaped.wav" -r "$RATE" -c 1 -b 16 "$out" gain "$gain"
}

declare -A seen=()
ids=() kinds=() files=()
line_no=0
while IFS= read -r line || [[ -n $line ]]; do
  line_no=$((line_no + 1))
  [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
  read -r id kind form recipe rest <<<"$line"
  where="sounds.txt:$line_no"
  [[ $id =~ ^[A-Za-z0-9_]+$ ]] || die "$where: bad id '$id'"
  [[ -z ${seen[$id]:-} ]] || die "$where: $id listed twice"
  seen[$id]=1
  folder=$(folder_of "$kind")
  [[ -n $folder ]] || die "$where: kind must be effect, music or speech"
  [[ $form == once || $form == loop ]] || die "$where: form must be once or loop"
  declare -F "r_$recipe" >/dev/null || die "$where: no recipe '$recipe'"
  ids+=("$id") kinds+=("$kind") files+=("$folder/$id.ogg")

  if ((${#only[@]})); then
    wanted=0
    for o in "${only[@]}"; do [[ $o == "$id" ]] && wanted=1; done
    ((wanted)) || continue
  fi
  W=$work/$id
  mkdir -p "$W" "$OUT/$folder"
  read -ra args <<<"$rest"
  # In a subshell of its own, so that the first failing command stops the recipe.
  set +e
  (set -e; "r_$recipe" "$W/raw.wav" "${args[@]}")
  status=$?
  set -e
  if ((status != 0)) || [[ ! -s $W/raw.wav ]]; then die "$where: $id: the recipe failed"; fi
  finish "$W/raw.wav" "$W/final.wav" "$kind" "$form"
  oggenc -Q -q "${QUALITY[$kind]}" -s "$(serial_of "$id")" -o "$OUT/$folder/$id.ogg" "$W/final.wav"
  printf '%-24s %6.0f ms\n' "$id" "$(awk -v s="$(soxi -D "$OUT/$folder/$id.ogg")" 'BEGIN { print s * 1000 }')"
  rm -rf "$W"
done <"$TOOLS/sounds.txt"

# Every id the program plays must be there.
while IFS= read -r req; do
  [[ $req =~ ^[[:space:]]*(#|$) ]] && continue
  [[ -n ${seen[$req]:-} ]] || die "required sound $req has no recipe in sounds.txt"
done <"$TOOLS/required-ids.txt"

# The manifest, sorted by id, lengths from the files themselves.
{
  echo '{'
  echo '  "format": 1,'
  echo "  \"sampleRate\": $RATE,"
  echo '  "sounds": {'
  n=${#ids[@]}
  for ((i = 0; i < n; i++)); do echo "$i"; done | while read -r i; do
    echo "${ids[$i]} $i"
  done | LC_ALL=C sort | {
    k=0
    while read -r id i; do
      f=$OUT/${files[$i]}
      [[ -f $f ]] || die "${files[$i]} is missing: run without ids to make the whole set"
      ms=$(awk -v s="$(soxi -D "$f")" 'BEGIN { printf "%d", s * 1000 + 0.5 }')
      k=$((k + 1))
      sep=,
      ((k == n)) && sep=
      printf '    "%s": { "file": "%s", "ms": %d, "kind": "%s" }%s\n' \
        "$id" "${files[$i]}" "$ms" "${kinds[$i]}" "$sep"
    done
  }
  echo '  }'
  echo '}'
} >"$work/manifest.json"
mv "$work/manifest.json" "$OUT/manifest.json"
echo "make-sounds: $n sounds, $(du -sh "$OUT" | cut -f1) in $OUT"
