# shellcheck shell=bash
# shellcheck disable=SC2046  # $(decay ...) is split into synth words on purpose
# Building blocks for the sound recipes: sox commands on mono 32-bit float WAV files at the
# set's sample rate. Sourced by make-sounds.sh; every function writes the file named first.

RATE=22050
FMT=(-r "$RATE" -c 1 -e floating-point -b 32)
# The null input at the set's rate, so that synth lengths in samples ("5292s") are exact.
NULL_IN=(-r "$RATE" -c 1 -n)

# calc EXPR: floating-point arithmetic.
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# split_at_colon ARGS...: sets S (the words before the first ":") and E (those after).
split_at_colon() {
  S=() E=()
  local seen=0 a
  for a in "$@"; do
    if ((seen)); then E+=("$a")
    elif [[ $a == ":" ]]; then seen=1
    else S+=("$a"); fi
  done
}

# guard ARGS...: prints -G (sox's guard against clipping) unless the effects already set
# a gain of their own (sox refuses both together).
guard() {
  local a
  for a in "$@"; do [[ $a == gain ]] && return 0; done
  echo -G
}

# syn OUT LEN SYNTH-ARGS... [: EFFECTS...]  one synthesised sound, then effects on it
# (8 dB below full scale first, so that filters and bends do not clip).
syn() {
  local out=$1 len=$2
  shift 2
  split_at_colon "$@"
  sox -q "${NULL_IN[@]}" "${FMT[@]}" "$out" synth "$len" "${S[@]}" gain -8 "${E[@]}"
}

# syn_hi: as syn, synthesised at twice the rate (sox's pluck needs 44.1 kHz or more).
# LEN in samples ("1000s") counts samples of the set's rate.
syn_hi() {
  local out=$1 len=$2
  shift 2
  split_at_colon "$@"
  if [[ $len == *s ]]; then len="$((${len%s} * 2))s"; fi
  sox -q -r $((RATE * 2)) -c 1 -n "${FMT[@]}" "$out" synth "$len" "${S[@]}" gain -8 "${E[@]}"
}

# decay DB LEN: synth words that shape what comes before them with an exponential decay
# of DB decibels over LEN seconds (use inside syn's synth arguments).
decay() {
  local db
  db=$(calc "($1 > 180) ? 90 : $1 / 2")
  echo "synth $2 exp amod $(calc "0.5 / $2") 0 0 0 $db"
}

# fx IN OUT EFFECTS...
fx() {
  local in=$1 out=$2
  shift 2
  sox -q $(guard "$@") "$in" "${FMT[@]}" "$out" "$@"
}

# inplace FILE EFFECTS...
inplace() {
  local f=$1
  shift
  sox -q $(guard "$@") "$f" "${FMT[@]}" "$f.tmp.wav" "$@" && mv "$f.tmp.wav" "$f"
}

# rest OUT LEN: silence.
rest() { sox -q "${NULL_IN[@]}" "${FMT[@]}" "$1" trim 0 "$2"; }

# join OUT IN...: one after the other.
join() {
  local out=$1
  shift
  sox -q "$@" "${FMT[@]}" "$out"
}

# mixv OUT VOLUME FILE [VOLUME FILE ...]: the files mixed at those volumes; when the
# volumes add up to more than 1 they are scaled down together, so the mix never clips
# (the set is normalised at the end).
mixv() {
  local out=$1 sum scale
  shift
  sum=$(awk 'BEGIN { s = 0; for (i = 1; i < ARGC; i += 2) s += ARGV[i]; print s }' "$@")
  scale=$(calc "($sum > 1) ? 1 / $sum : 1")
  local -a args=()
  while (($# >= 2)); do
    args+=(-v "$(calc "$1 * $scale")" "$2")
    shift 2
  done
  if ((${#args[@]} == 3)); then
    sox -q "${args[@]}" "${FMT[@]}" "$out"
  else
    sox -q -m "${args[@]}" "${FMT[@]}" "$out"
  fi
}

# place OUT TIME:FILE[:VOLUME] ...: every file starting at its time (seconds), mixed.
place() {
  local out=$1 spec t f v i=0
  shift
  local -a inputs=()
  for spec in "$@"; do
    IFS=: read -r t f v <<<"$spec"
    fx "$f" "$out.p$i.wav" pad "$t" 0
    inputs+=("${v:-0.7}" "$out.p$i.wav")
    i=$((i + 1))
  done
  mixv "$out" "${inputs[@]}"
  rm -f "$out".p*.wav
}

# repeat_every OUT FILE PERIOD COUNT [VOLUME]: FILE started COUNT times, PERIOD apart.
repeat_every() {
  local out=$1 f=$2 period=$3 count=$4 v=${5:-0.7} k
  local -a specs=()
  for ((k = 0; k < count; k++)); do specs+=("$(calc "$k * $period"):$f:$v"); done
  place "$out" "${specs[@]}"
}

# exact IN OUT SECONDS: IN padded with silence or cut to exactly SECONDS (a loop's length).
exact() {
  local have want
  have=$(soxi -s "$1")
  want=$(awk -v s="$3" -v r="$RATE" 'BEGIN { printf "%d", s * r + 0.5 }')
  if ((have >= want)); then
    sox -q "$1" "${FMT[@]}" "$2" trim 0 "${want}s"
  else
    sox -q "$1" "${FMT[@]}" "$2" pad 0 "$((want - have))s"
  fi
}

# loopify IN OUT LEN XFADE: a seamless loop of LEN seconds from IN (at least LEN + XFADE
# long): the part after LEN is cross-faded into the start, so the end runs into the start.
loopify() {
  local in=$1 out=$2 len=$3 x=$4
  fx "$in" "$out.head.wav" trim 0 "$x" fade q "$x"
  fx "$in" "$out.tail.wav" trim "$len" "$x" fade q 0 "$x" "$x"
  fx "$in" "$out.body.wav" trim "$x" "$(calc "$len - $x")"
  # Quarter-sine fades keep the power even across the seam; full volume on both.
  sox -q -m -v 1 "$out.head.wav" -v 1 "$out.tail.wav" "${FMT[@]}" "$out.seam.wav"
  join "$out" "$out.seam.wav" "$out.body.wav"
  rm -f "$out".head.wav "$out".tail.wav "$out".body.wav "$out".seam.wav
}

# steady OUT LEN SYNTH-ARGS... [: EFFECTS...]: as syn, but made twice as long and cut
# to its second half, so that filters have settled: with a whole number of cycles of
# every wave in LEN, the result loops without a seam.
steady() {
  local out=$1 len=$2
  shift 2
  syn "$out.twice.wav" "$(calc "$len * 2")" "$@"
  sox -q "$out.twice.wav" "${FMT[@]}" "$out" trim "$len" "$len"
  rm -f "$out.twice.wav"
}

# random_times SEED COUNT FROM TO: COUNT sorted random times in [FROM, TO), one a line.
random_times() {
  awk -v seed="$1" -v n="$2" -v a="$3" -v b="$4" \
    'BEGIN { srand(seed); for (i = 0; i < n; i++) printf "%.4f\n", a + rand() * (b - a) }' | sort -n
}

# random_in SEED FROM TO: one random number in [FROM, TO).
random_in() { awk -v seed="$1" -v a="$2" -v b="$3" 'BEGIN { srand(seed); printf "%.4f", a + rand() * (b - a) }'; }

# note_hz NOTE: the frequency of a note name such as C5, F#4 or Bb3 (A4 = 440 Hz).
note_hz() {
  awk -v n="$1" 'BEGIN {
    split("C C# D D# E F F# G G# A A# B", names, " ")
    letter = substr(n, 1, 1); rest = substr(n, 2); acc = ""
    if (substr(rest, 1, 1) == "#" || substr(rest, 1, 1) == "b") { acc = substr(rest, 1, 1); rest = substr(rest, 2) }
    base = index("C D EF G A B", letter) - 1
    if (acc == "#") base++
    if (acc == "b") base--
    midi = 12 * (rest + 1) + base
    printf "%.4f", 440 * 2 ^ ((midi - 69) / 12)
  }'
}
