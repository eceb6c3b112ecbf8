# shellcheck shell=bash
# shellcheck disable=SC2046  # $(decay ...) is split into synth words on purpose
# The recipes: r_NAME OUT [ARGS...] writes one sound (raw, before the set's finishing:
# level, fades and encoding). Scratch files go to $W, the sound's own work folder.
# Sourced by make-sounds.sh after synth.sh and tune.sh.

# ---- small parts --------------------------------------------------------------------

# part_click OUT FREQ: a short dry click.
part_click() {
  syn "$W/pc-t.wav" 0.03 sine "$2" $(decay 60 0.03)
  syn "$W/pc-n.wav" 0.008 whitenoise $(decay 40 0.008) : highpass 2500
  mixv "$1" 0.6 "$W/pc-t.wav" 0.5 "$W/pc-n.wav"
}

# part_knock OUT FREQ [LEN]: a knock on wood: a quickly dying tone with a noisy attack.
part_knock() {
  local len=${3:-0.12}
  syn "$W/pk-t.wav" "$len" sine "$2" $(decay 55 "$len")
  syn "$W/pk-o.wav" "$len" sine "$(calc "$2 * 2.3")" $(decay 70 "$len")
  syn "$W/pk-n.wav" 0.02 pinknoise $(decay 50 0.02) : bandpass "$(calc "$2 * 3")" 1q
  mixv "$1" 0.7 "$W/pk-t.wav" 0.25 "$W/pk-o.wav" 0.45 "$W/pk-n.wav"
}

# part_bell OUT FREQ LEN [DB]: a struck bell: inharmonic partials dying away.
part_bell() {
  local f=$2 len=$3 db=${4:-60}
  syn "$W/pb-1.wav" "$len" sine "$f" $(decay "$db" "$len")
  syn "$W/pb-2.wav" "$len" sine "$(calc "$f * 2.76")" $(decay "$(calc "$db * 1.6")" "$len")
  syn "$W/pb-3.wav" "$len" sine "$(calc "$f * 5.40")" $(decay "$(calc "$db * 2.4")" "$len")
  syn "$W/pb-4.wav" "$len" sine "$(calc "$f * 2.0")" $(decay "$(calc "$db * 1.2")" "$len")
  mixv "$1" 0.6 "$W/pb-1.wav" 0.25 "$W/pb-2.wav" 0.12 "$W/pb-3.wav" 0.2 "$W/pb-4.wav"
}

# part_ding OUT FREQ LEN: a bright, clean ding (a glockenspiel bar).
part_ding() {
  local f=$2 len=$3
  syn "$W/pd-1.wav" "$len" sine "$f" $(decay 45 "$len")
  syn "$W/pd-2.wav" "$len" sine "$(calc "$f * 3.99")" $(decay 90 "$len")
  mixv "$1" 0.8 "$W/pd-1.wav" 0.2 "$W/pd-2.wav"
}

# part_noise_burst OUT LEN COLOUR FILTER...: noise with a fast decay through a filter.
part_noise_burst() {
  local out=$1 len=$2 colour=$3
  shift 3
  syn "$out" "$len" "$colour" $(decay 45 "$len") : "$@"
}

# part_whoosh OUT LEN UP|DOWN: air moving past: band noise swelling and fading, its
# pitch sliding up or down.
part_whoosh() {
  local len=$2 cents=900
  [[ $3 == DOWN ]] && cents=-900
  syn "$W/pw.wav" "$len" pinknoise : bandpass 1200 0.7q \
    bend 0,"$cents","$(calc "$len * 0.9")" fade h "$(calc "$len * 0.45")" 0 "$(calc "$len * 0.5")"
  mv "$W/pw.wav" "$1"
}

# part_arpeggio OUT STEP LEN NOTE...: dings on the notes, STEP seconds apart, each LEN long.
part_arpeggio() {
  local out=$1 step=$2 len=$3 k=0 n
  shift 3
  local -a specs=()
  for n in "$@"; do
    part_ding "$W/pa-$k.wav" "$(note_hz "$n")" "$len"
    specs+=("$(calc "$k * $step"):$W/pa-$k.wav:0.6")
    k=$((k + 1))
  done
  place "$out" "${specs[@]}"
}

# part_sparkle OUT LEN COUNT SEED: many tiny high dings scattered over LEN seconds.
part_sparkle() {
  local out=$1 len=$2 count=$3 seed=$4 k=0 t f
  local -a specs=()
  while read -r t; do
    f=$(random_in $((seed + k)) 2500 6000)
    part_ding "$W/ps-$k.wav" "$f" 0.12
    specs+=("$t:$W/ps-$k.wav:0.35")
    k=$((k + 1))
  done < <(random_times "$seed" "$count" 0 "$(calc "$len - 0.12")")
  place "$out" "${specs[@]}"
}

# part_boing OUT FREQ LEN: a spring: a tone that jumps up and wobbles down.
part_boing() {
  local f=$2 len=$3
  syn "$1" "$len" sine "$f" synth "$len" sine mix "$(calc "$f * 2")" $(decay 30 "$len") : \
    bend -f 60 0,700,0.06 0,-250,0.05 0,180,0.05 0,-140,0.05 0,100,0.05 0,-80,0.05 fade t 0.003 0 0.05
}

# part_hum OUT LEN FREQ CUTOFF: a motor's hum (a whole number of cycles per second keeps
# loops seamless).
part_hum() {
  steady "$1" "$2" sawtooth "$3" synth "$(calc "$2 * 2")" sine mix "$(calc "$3 * 2")" : lowpass "$4"
}

# part_chirp OUT FROM TO LEN: a little voice-like chirp sliding between two pitches.
part_chirp() {
  syn "$1" "$4" sine "$2:$3" : fade h "$(calc "$4 * 0.2")" 0 "$(calc "$4 * 0.5")"
}

# part_voice OUT LEN FREQ FORMANT CONTOUR...: a buzzy animal voice: a sawtooth shaped
# by one resonance, its pitch following the bend CONTOUR triples.
part_voice() {
  local out=$1 len=$2 f=$3 formant=$4
  shift 4
  syn "$W/pv.wav" "$len" sawtooth "$f" : bend -f 60 "$@" bandpass "$formant" 1.2q \
    lowpass 4000 fade h 0.03 0 "$(calc "$len * 0.35")"
  mv "$W/pv.wav" "$out"
}

# part_creak OUT LEN RATE BEND: a creaking hinge: a slow train of sharp pulses through a
# wooden resonance, its rate drifting.
part_creak() {
  local len=$2 rate=$3 bend=$4
  syn "$W/pcr.wav" "$len" square "$rate" 0 0 8 : bandpass 1400 1.5q bandpass 900 1q \
    gain -6 bend -f 40 0,"$bend","$(calc "$len * 0.8")" fade h 0.04 0 0.15
  mv "$W/pcr.wav" "$1"
}

# ---- interface ----------------------------------------------------------------------

r_click() { part_click "$1" "${2:-1800}"; }

r_pop() {  # a soft, round pop (a tap on anything)
  syn "$W/p.wav" 0.06 sine 520/1300 $(decay 30 0.06) : fade h 0.004 0 0.03
  part_click "$W/c.wav" 2200
  place "$1" "0:$W/p.wav:0.8" "0:$W/c.wav:0.2"
}

r_knock() {  # OUT FREQ COUNT GAP
  local f=${2:-600} count=${3:-1} gap=${4:-0.12}
  part_knock "$W/k.wav" "$f"
  repeat_every "$1" "$W/k.wav" "$gap" "$count"
}

r_chime() {  # OUT STEP NOTE...: a quick run of dings
  local out=$1 step=$2
  shift 2
  part_arpeggio "$out" "$step" 0.5 "$@"
}

r_chime_sparkle() {  # OUT STEP NOTE...: dings with a sprinkle of sparkles
  local out=$1 step=$2
  shift 2
  part_arpeggio "$W/a.wav" "$step" 0.7 "$@"
  part_sparkle "$W/s.wav" "$(calc "$step * $# + 0.5")" 10 "$#"
  place "$out" "0:$W/a.wav:0.8" "0.05:$W/s.wav:0.4"
}

r_whoosh() {  # OUT LEN UP|DOWN
  part_whoosh "$1" "${2:-0.35}" "${3:-UP}"
}

r_panel_close() {  # a whoosh down ending in a soft bump
  part_whoosh "$W/w.wav" 0.3 DOWN
  syn "$W/t.wav" 0.12 sine 140/60 $(decay 40 0.12)
  place "$1" "0:$W/w.wav:0.7" "0.24:$W/t.wav:0.8"
}

r_play_button() {  # a rising pop and a bright ding
  syn "$W/p.wav" 0.14 sine 350/1400 : fade h 0.01 0 0.05
  part_ding "$W/d.wav" "$(note_hz C6)" 0.5
  part_ding "$W/e.wav" "$(note_hz G6)" 0.6
  place "$1" "0:$W/p.wav:0.6" "0.1:$W/d.wav:0.6" "0.2:$W/e.wav:0.6"
}

r_ding_dong() {  # OUT HIGH LOW: a door-bell's two notes
  part_bell "$W/a.wav" "$(note_hz "${2:-E6}")" 0.7 40
  part_bell "$W/b.wav" "$(note_hz "${3:-C6}")" 0.9 40
  place "$1" "0:$W/a.wav:0.6" "0.32:$W/b.wav:0.6"
}

# ---- doors ----------------------------------------------------------------------------

r_door_creak() {  # a door swinging open on a creaky hinge, then a soft knock
  part_creak "$W/c.wav" 0.8 38 700
  part_knock "$W/k.wav" 180 0.15
  place "$1" "0:$W/c.wav:0.8" "0.72:$W/k.wav:0.5"
}

r_oven_door() {  # a small metal squeak and the clank of the oven door
  part_creak "$W/c.wav" 0.3 90 500
  part_bell "$W/m.wav" 520 0.35 70
  part_knock "$W/k.wav" 260 0.1
  place "$1" "0:$W/c.wav:0.6" "0.26:$W/m.wav:0.5" "0.26:$W/k.wav:0.6"
}

r_shop_bell() {  # the little bell over a shop door: ding-a-ling
  part_bell "$W/a.wav" 2100 0.6 50
  part_bell "$W/b.wav" 2350 0.6 50
  place "$1" "0:$W/a.wav:0.5" "0.09:$W/b.wav:0.5" "0.18:$W/a.wav:0.4" "0.27:$W/b.wav:0.3"
}

r_arcade_door() {  # the game room: a bright electronic run
  local k=0 n
  local -a specs=()
  for n in C5 E5 G5 C6 E6 G6; do
    syn "$W/n$k.wav" 0.07 square "$(note_hz "$n")" $(decay 20 0.07) : lowpass 5000
    specs+=("$(calc "$k * 0.06"):$W/n$k.wav:0.5")
    k=$((k + 1))
  done
  syn "$W/end.wav" 0.35 square "$(note_hz C7)" $(decay 40 0.35) : lowpass 5000
  specs+=("0.36:$W/end.wav:0.5")
  place "$1" "${specs[@]}"
}

r_fanfare() {  # the circus: a little brass fanfare, ta-ta-taaa
  local -a specs=()
  local k=0 n t len spec
  for spec in "0:G4:0.12" "0.15:G4:0.12" "0.3:C5:0.5"; do
    IFS=: read -r t n len <<<"$spec"
    syn "$W/b$k.wav" "$len" sawtooth "$(note_hz "$n")" : lowpass 2200 fade t 0.02 0 0.06
    specs+=("$t:$W/b$k.wav:0.5")
    k=$((k + 1))
  done
  for n in E5 G5; do
    syn "$W/b$k.wav" 0.5 sawtooth "$(note_hz "$n")" : lowpass 2200 fade t 0.02 0 0.1
    specs+=("0.3:$W/b$k.wav:0.35")
    k=$((k + 1))
  done
  place "$1" "${specs[@]}"
}

r_cupboard_door() {  # a soft wooden thump with a little latch click
  syn "$W/t.wav" 0.16 sine 120/55 $(decay 45 0.16)
  part_noise_burst "$W/n.wav" 0.05 brownnoise lowpass 900
  part_click "$W/c.wav" 2600
  place "$1" "0:$W/t.wav:0.8" "0:$W/n.wav:0.5" "0.02:$W/c.wav:0.3"
}

# ---- things and machines ------------------------------------------------------------

r_camera() {  # a shutter: click-clack
  part_noise_burst "$W/a.wav" 0.03 whitenoise highpass 1500
  part_click "$W/b.wav" 3200
  part_noise_burst "$W/c.wav" 0.04 whitenoise bandpass 2500 1q
  part_click "$W/d.wav" 2200
  place "$1" "0:$W/a.wav:0.6" "0:$W/b.wav:0.5" "0.11:$W/c.wav:0.6" "0.11:$W/d.wav:0.5"
}

r_cash_register() {  # drawer clatter, then the ka-ching bell
  part_knock "$W/k1.wav" 900 0.06
  part_knock "$W/k2.wav" 1300 0.06
  part_noise_burst "$W/r.wav" 0.18 whitenoise bandpass 3000 0.8q
  part_bell "$W/b1.wav" 2600 0.8 45
  part_bell "$W/b2.wav" 3300 0.7 45
  place "$1" "0:$W/k1.wav:0.6" "0.06:$W/k2.wav:0.6" "0.1:$W/r.wav:0.4" \
    "0.22:$W/b1.wav:0.55" "0.24:$W/b2.wav:0.45"
}

r_printer() {  # a little receipt printer buzzing in short bursts
  syn "$W/b.wav" 0.9 square 1900 : tremolo 32 100 lowpass 3500 bandpass 2000 0.7q fade t 0.01 0 0.05
  part_noise_burst "$W/n.wav" 0.1 whitenoise bandpass 3000 1q
  place "$1" "0:$W/b.wav:0.6" "0.85:$W/n.wav:0.4"
}

r_slot_reels() {  # reels spinning: a fast ticking that slows a little
  local k=0 t
  local -a specs=()
  t=0
  part_click "$W/c.wav" 2400
  while (($(awk -v t="$t" 'BEGIN { print (t < 1.1) }'))); do
    specs+=("$t:$W/c.wav:0.6")
    t=$(calc "$t + 0.045 + $k * 0.0015")
    k=$((k + 1))
  done
  syn "$W/h.wav" 1.2 sawtooth 60 : lowpass 400 fade h 0.05 0 0.2 gain -8
  place "$1" "${specs[@]}" "0:$W/h.wav:0.5"
}

r_jackpot() {  # the prize: a quick happy run and a shower of coins
  part_arpeggio "$W/a.wav" 0.07 0.4 C6 E6 G6 C7 E6 G6 C7 E7
  local k=0 t
  local -a specs=("0:$W/a.wav:0.7")
  while read -r t; do
    part_bell "$W/c$k.wav" "$(random_in $((k + 7)) 3200 4400)" 0.25 60
    specs+=("$t:$W/c$k.wav:0.3")
    k=$((k + 1))
  done < <(random_times 42 9 0.3 1.2)
  place "$1" "${specs[@]}"
}

r_vending() {  # a motor whirrs, then the goods drop with a clunk
  syn "$W/m.wav" 0.5 sawtooth 110 synth 0.5 sine mix 220 : tremolo 14 40 lowpass 900 fade h 0.05 0 0.08
  part_knock "$W/k.wav" 170 0.2
  part_noise_burst "$W/r.wav" 0.12 brownnoise lowpass 1500
  place "$1" "0:$W/m.wav:0.6" "0.52:$W/k.wav:0.8" "0.52:$W/r.wav:0.5"
}

r_insert_ticket() {  # a ticket slides into the slot; the gate takes it with a beep
  part_noise_burst "$W/s.wav" 0.22 pinknoise bandpass 3500 0.8q fade h 0.08 0 0.1
  part_knock "$W/k.wav" 900 0.08
  syn "$W/b.wav" 0.16 sine 1320 : fade t 0.005 0 0.04
  place "$1" "0:$W/s.wav:0.6" "0.2:$W/k.wav:0.6" "0.3:$W/b.wav:0.4"
}

r_rubbish_bin() {  # a swish down into the bin and a tinny clunk
  part_whoosh "$W/w.wav" 0.22 DOWN
  part_bell "$W/m.wav" 420 0.35 70
  part_knock "$W/k.wav" 220 0.12
  place "$1" "0:$W/w.wav:0.5" "0.18:$W/m.wav:0.5" "0.18:$W/k.wav:0.7"
}

r_lamp_switch() {  # a light switch: click-clack
  part_click "$W/a.wav" 2800
  part_click "$W/b.wav" 2000
  place "$1" "0:$W/a.wav:0.7" "0.05:$W/b.wav:0.6"
}

r_lever() {  # a ride's lever: a heavy clunk and a click
  part_knock "$W/k.wav" 210 0.18
  part_click "$W/c.wav" 1800
  syn "$W/m.wav" 0.3 sawtooth 90 : lowpass 500 fade t 0.03 0 0.15 gain -6
  place "$1" "0:$W/k.wav:0.8" "0.04:$W/c.wav:0.5" "0.08:$W/m.wav:0.4"
}

r_escalator() {  # a character steps on: the moving stairs whirr up
  syn "$W/m.wav" 1.0 sawtooth 96 synth 1.0 sine mix 192 : tremolo 8 25 lowpass 800 \
    fade h 0.15 0 0.3
  part_click "$W/c.wav" 1500
  repeat_every "$W/t.wav" "$W/c.wav" 0.12 8 0.3
  place "$1" "0:$W/m.wav:0.7" "0.05:$W/t.wav:0.4"
}

r_toaster() {  # the toast pops up: a spring twang and a ding
  part_boing "$W/s.wav" 330 0.35
  part_ding "$W/d.wav" "$(note_hz A6)" 0.6
  place "$1" "0:$W/s.wav:0.6" "0.05:$W/d.wav:0.6"
}

r_timer_ding() {  # the oven's timer: a kitchen bell
  part_bell "$W/b.wav" 1750 1.1 45
  place "$1" "0:$W/b.wav:0.7" "0.3:$W/b.wav:0.5"
}

r_ice_cream() {  # the soft-serve machine: a motor and a squishy swirl
  syn "$W/m.wav" 0.9 sawtooth 150 : tremolo 11 50 lowpass 700 fade h 0.08 0 0.15
  syn "$W/s.wav" 0.9 brownnoise : lowpass 1200 tremolo 5 70 fade h 0.2 0 0.3
  place "$1" "0:$W/m.wav:0.6" "0:$W/s.wav:0.5"
}

r_unwrap() {  # tearing open gift paper
  local k=0 t
  local -a specs=()
  while read -r t; do
    part_noise_burst "$W/r$k.wav" 0.07 whitenoise highpass 1800 bandpass 4000 0.6q
    specs+=("$t:$W/r$k.wav:0.45")
    k=$((k + 1))
  done < <(random_times 7 14 0 0.6)
  syn "$W/bed.wav" 0.7 whitenoise : highpass 2500 tremolo 23 90 fade h 0.05 0 0.25 gain -10
  place "$1" "${specs[@]}" "0:$W/bed.wav:0.5"
}

r_eat() {  # munch, munch, munch
  local k
  for k in 0 1 2; do
    syn "$W/c$k.wav" 0.1 whitenoise : tremolo "$((40 + k * 7))" 100 bandpass 2200 0.9q fade t 0.004 0 0.05
    syn "$W/l$k.wav" 0.1 sine 160/90 $(decay 30 0.1)
  done
  place "$1" "0:$W/c0.wav:0.6" "0:$W/l0.wav:0.5" "0.17:$W/c1.wav:0.6" "0.17:$W/l1.wav:0.5" \
    "0.34:$W/c2.wav:0.6" "0.34:$W/l2.wav:0.5"
}

r_kiss() {  # a kiss, mwah, and a little twinkle
  syn "$W/m.wav" 0.14 sine 210 : fade h 0.04 0 0.06 gain -6
  part_noise_burst "$W/s.wav" 0.04 whitenoise bandpass 1600 1.2q
  syn "$W/p.wav" 0.06 sine 900/1500 : fade h 0.005 0 0.04
  part_sparkle "$W/t.wav" 0.5 5 3
  place "$1" "0:$W/m.wav:0.5" "0.12:$W/s.wav:0.7" "0.12:$W/p.wav:0.6" "0.22:$W/t.wav:0.3"
}

# ---- magic and rewards --------------------------------------------------------------

r_magic_up() {  # a harp-like glissando upward with sparkles
  local k=0 n
  local -a specs=()
  for n in C5 D5 E5 G5 A5 C6 D6 E6 G6 A6 C7; do
    syn_hi "$W/g$k.wav" 0.5 pluck "$(note_hz "$n")"
    specs+=("$(calc "$k * 0.045"):$W/g$k.wav:0.4")
    k=$((k + 1))
  done
  part_sparkle "$W/s.wav" 0.9 12 "${2:-5}"
  place "$1" "${specs[@]}" "0.3:$W/s.wav:0.4"
}

r_magic_down() {  # a shimmer falling down and a soft poof
  local k=0 n
  local -a specs=()
  for n in C7 A6 G6 E6 D6 C6 A5 G5 E5; do
    part_ding "$W/g$k.wav" "$(note_hz "$n")" 0.35
    specs+=("$(calc "$k * 0.05"):$W/g$k.wav:0.4")
    k=$((k + 1))
  done
  syn "$W/p.wav" 0.5 pinknoise : lowpass 1500 fade h 0.02 0 0.4
  place "$1" "${specs[@]}" "0.42:$W/p.wav:0.5"
}

r_show_magic() {  # a long shimmer rising out of a whoosh
  part_whoosh "$W/w.wav" 0.8 UP
  part_sparkle "$W/s.wav" 1.2 22 11
  part_ding "$W/d.wav" "$(note_hz E7)" 0.6
  place "$1" "0:$W/w.wav:0.5" "0.1:$W/s.wav:0.5" "0.75:$W/d.wav:0.4"
}

r_plop_magic() {  # something drops into the cauldron: plop, then a fizzy sparkle
  syn "$W/p.wav" 0.12 sine 700/160 $(decay 30 0.12)
  part_noise_burst "$W/s.wav" 0.15 pinknoise bandpass 1500 0.8q
  part_sparkle "$W/t.wav" 0.5 6 17
  place "$1" "0:$W/p.wav:0.7" "0.03:$W/s.wav:0.4" "0.12:$W/t.wav:0.35"
}

r_fanfare_reward() {  # a medal: a happy arpeggio and a ringing chord
  part_arpeggio "$W/a.wav" 0.09 0.5 C6 E6 G6
  part_bell "$W/c1.wav" "$(note_hz C6)" 1.2 40
  part_bell "$W/c2.wav" "$(note_hz E6)" 1.2 40
  part_bell "$W/c3.wav" "$(note_hz G6)" 1.2 40
  part_sparkle "$W/s.wav" 1.0 10 21
  place "$1" "0:$W/a.wav:0.6" "0.3:$W/c1.wav:0.35" "0.3:$W/c2.wav:0.3" "0.3:$W/c3.wav:0.3" \
    "0.3:$W/s.wav:0.3"
}

r_crystal() {  # a diamond set in its place: a clear crystal ding
  part_ding "$W/a.wav" "$(note_hz C7)" 0.8
  part_ding "$W/b.wav" "$(note_hz G7)" 0.6
  part_sparkle "$W/s.wav" 0.5 5 31
  place "$1" "0:$W/a.wav:0.6" "0.04:$W/b.wav:0.35" "0.08:$W/s.wav:0.3"
}

r_surprise() {  # a jack-in-the-box: boing, ta-da
  part_boing "$W/b.wav" 220 0.45
  part_arpeggio "$W/a.wav" 0.08 0.5 G5 C6 E6
  place "$1" "0:$W/b.wav:0.7" "0.25:$W/a.wav:0.55"
}

r_day_night() {  # day turns to night and back: a soft sweep and a glassy chord
  part_whoosh "$W/w.wav" 0.6 UP
  part_bell "$W/a.wav" "$(note_hz G5)" 0.9 40
  part_bell "$W/b.wav" "$(note_hz D6)" 0.9 40
  place "$1" "0:$W/w.wav:0.5" "0.3:$W/a.wav:0.4" "0.36:$W/b.wav:0.35"
}

r_balloon_pop() {  # OUT VARIANT: a balloon bursting
  local cut=5000 len=0.14
  [[ ${2:-1} == 2 ]] && cut=3500 len=0.1
  part_noise_burst "$W/n.wav" "$len" whitenoise lowpass "$cut"
  syn "$W/t.wav" 0.08 sine 200/70 $(decay 40 0.08)
  place "$1" "0:$W/n.wav:0.8" "0:$W/t.wav:0.5"
}

# ---- outdoor rides and toys ---------------------------------------------------------

r_trampoline() {  # a big bouncy boing
  part_boing "$W/b.wav" 140 0.7
  syn "$W/s.wav" 0.12 brownnoise $(decay 40 0.12) : lowpass 600
  place "$1" "0:$W/s.wav:0.5" "0:$W/b.wav:0.8"
}

r_spring_horse() {  # a spring rider rocking: boing-boing and a creak
  part_boing "$W/b.wav" 260 0.4
  part_creak "$W/c.wav" 0.3 55 300
  place "$1" "0:$W/b.wav:0.6" "0.35:$W/b.wav:0.45" "0.15:$W/c.wav:0.35"
}

r_giddy_up() {  # a toy horse: clip-clop and a happy little neigh
  part_knock "$W/a.wav" 800 0.08
  part_knock "$W/b.wav" 620 0.08
  part_voice "$W/n.wav" 0.6 520 1400 0,400,0.06 0,-150,0.05 0,120,0.05 0,-150,0.05 0,120,0.05 0,-500,0.2
  place "$1" "0:$W/a.wav:0.6" "0.14:$W/b.wav:0.6" "0.3:$W/a.wav:0.6" "0.44:$W/b.wav:0.6" \
    "0.55:$W/n.wav:0.55"
}

r_signpost() {  # a tap on the wooden signpost: knock-knock
  part_knock "$W/k.wav" 650 0.12
  place "$1" "0:$W/k.wav:0.7" "0.13:$W/k.wav:0.6"
}

r_clown_horn() {  # the clown's bicycle horn: honk-honk
  local k
  for k in 0 1; do
    syn "$W/h$k.wav" 0.2 sawtooth "$((340 + k * 30))" synth 0.2 square mix "$((342 + k * 30))" : \
      bandpass 900 0.7q overdrive 10 lowpass 3000 fade t 0.01 0 0.05
  done
  place "$1" "0:$W/h0.wav:0.6" "0.26:$W/h1.wav:0.6"
}

r_hammer() {  # a toy hammer swings and bonks
  part_whoosh "$W/w.wav" 0.15 DOWN
  syn "$W/b.wav" 0.2 sine 320/150 $(decay 45 0.2)
  part_knock "$W/k.wav" 400 0.1
  place "$1" "0:$W/w.wav:0.4" "0.12:$W/b.wav:0.7" "0.12:$W/k.wav:0.6"
}

r_hammer_hit() {  # OUT VARIANT: the mole is hit: bonk and a squeaky yelp
  local from=1400 to=2200
  [[ ${2:-1} == 2 ]] && from=1700 to=1100
  syn "$W/b.wav" 0.18 sine 380/170 $(decay 45 0.18)
  part_knock "$W/k.wav" 450 0.1
  part_chirp "$W/s.wav" "$from" "$to" 0.18
  place "$1" "0:$W/b.wav:0.7" "0:$W/k.wav:0.6" "0.1:$W/s.wav:0.4"
}

r_dance_right() {  # a right step on the dance mat: bling-bling
  syn "$W/a.wav" 0.1 square "$(note_hz E6)" $(decay 25 0.1) : lowpass 5000
  syn "$W/b.wav" 0.25 square "$(note_hz A6)" $(decay 40 0.25) : lowpass 5000
  place "$1" "0:$W/a.wav:0.5" "0.09:$W/b.wav:0.5"
}

# ---- the haunted house (spooky, but friendly) ---------------------------------------

r_bats() {  # bats fluttering out with tiny squeaks
  syn "$W/f.wav" 1.0 pinknoise : bandpass 700 0.8q tremolo 19 100 fade h 0.15 0 0.4
  part_chirp "$W/s1.wav" 3800 4600 0.05
  part_chirp "$W/s2.wav" 4200 3600 0.05
  place "$1" "0:$W/f.wav:0.7" "0.2:$W/s1.wav:0.3" "0.45:$W/s2.wav:0.3" "0.7:$W/s1.wav:0.25"
}

r_little_ghost() {  # a little ghost: a soft, wobbly wooo-ooo
  syn "$W/g.wav" 1.2 sine 520 synth 1.2 sine mix 1040 : bend -f 50 0,300,0.3 0,-200,0.15 \
    0,150,0.15 0,-150,0.15 0,-300,0.35 fade h 0.2 0 0.45 gain -6
  syn "$W/b.wav" 1.2 pinknoise : bandpass 1000 0.5q fade h 0.3 0 0.5 gain -14
  place "$1" "0:$W/g.wav:0.7" "0:$W/b.wav:0.3"
}

r_vampire() {  # the vampire rises: dun-dun-duuun on a spooky organ
  local k=0 spec t len notes n
  local -a specs=()
  for spec in "0:0.2:D3 F3 A3" "0.28:0.2:D3 F3 A3" "0.56:1.0:C#3 E3 A3"; do
    IFS=: read -r t len notes <<<"$spec"
    for n in $notes; do
      syn "$W/o$k.wav" "$len" square "$(note_hz "$n")" synth "$len" sine mix "$(calc "$(note_hz "$n") * 2")" : \
        lowpass 1500 fade t 0.02 0 "$(calc "$len * 0.4")"
      specs+=("$t:$W/o$k.wav:0.3")
      k=$((k + 1))
    done
  done
  place "$1" "${specs[@]}"
}

r_giggle() {  # a pumpkin lamp's cheeky giggle: hee-hee-hee
  local k
  local -a specs=()
  for k in 0 1 2 3; do
    part_voice "$W/h$k.wav" 0.11 "$((900 - k * 60))" 2200 0,200,0.04 0,-300,0.06
    specs+=("$(calc "$k * 0.14"):$W/h$k.wav:0.6")
  done
  place "$1" "${specs[@]}"
}

r_spooky_slide() {  # a ghostly theremin swooping down and up
  syn "$W/t.wav" 1.1 sine 900 : bend -f 50 0,-700,0.5 0,500,0.4 tremolo 6 30 fade h 0.1 0 0.3
  place "$1" "0:$W/t.wav:0.7"
}

r_owl() {  # an owl: hoo-hoo
  local k
  for k in 0 1; do
    syn "$W/o$k.wav" 0.3 sine "$((420 - k * 40))" : bend -f 50 0,150,0.08 0,-250,0.15 \
      fade h 0.06 0 0.12
    syn "$W/b$k.wav" 0.3 pinknoise : bandpass 500 1q fade h 0.06 0 0.12 gain -12
  done
  place "$1" "0:$W/o0.wav:0.7" "0:$W/b0.wav:0.3" "0.42:$W/o1.wav:0.7" "0.42:$W/b1.wav:0.3"
}

r_tree_monster() {  # a tree monster's friendly rumbling growl
  syn "$W/g.wav" 0.9 sawtooth 82 : tremolo 27 80 bend -f 40 0,300,0.3 0,-400,0.5 \
    lowpass 900 fade h 0.1 0 0.3
  syn "$W/n.wav" 0.9 brownnoise : lowpass 500 tremolo 27 60 fade h 0.1 0 0.3 gain -6
  place "$1" "0:$W/g.wav:0.8" "0:$W/n.wav:0.4"
}

# ---- the characters' calls ----------------------------------------------------------

r_animal() {  # OUT NUMBER: each character's own friendly call
  case $2 in
    1) # bunny: sniff-sniff and a soft squeak
       part_noise_burst "$W/s.wav" 0.05 pinknoise bandpass 3500 1q
       part_chirp "$W/q.wav" 1800 2500 0.12
       place "$1" "0:$W/s.wav:0.5" "0.09:$W/s.wav:0.5" "0.22:$W/q.wav:0.6" ;;
    2) # bear cub: a round, happy grumble
       part_voice "$W/v.wav" 0.75 125 650 0,350,0.2 0,-150,0.15 0,-300,0.3
       syn "$W/t.wav" 0.75 sawtooth 125 : tremolo 22 60 lowpass 500 fade h 0.05 0 0.3 gain -6
       place "$1" "0:$W/v.wav:0.7" "0:$W/t.wav:0.4" ;;
    3) # kitten: mew
       part_voice "$W/a.wav" 0.55 620 1800 0,300,0.12 0,100,0.1 0,-700,0.25
       part_voice "$W/b.wav" 0.55 620 850 0,300,0.12 0,100,0.1 0,-700,0.25
       place "$1" "0:$W/a.wav:0.6" "0:$W/b.wav:0.4" ;;
    4) # puppy: arf arf
       part_voice "$W/a.wav" 0.16 470 1100 0,250,0.03 0,-500,0.1
       part_noise_burst "$W/n.wav" 0.06 pinknoise bandpass 1500 1q
       place "$1" "0:$W/a.wav:0.7" "0:$W/n.wav:0.3" "0.26:$W/a.wav:0.7" "0.26:$W/n.wav:0.3" ;;
    5) # penguin: a honky little squawk, twice
       syn "$W/a.wav" 0.18 square 560 : gain -4 bend -f 60 0,300,0.05 0,-400,0.1 bandpass 1300 1.5q \
         fade t 0.01 0 0.06
       place "$1" "0:$W/a.wav:0.7" "0.25:$W/a.wav:0.6" ;;
    6) # hedgehog: snuffle-snuffle and a tiny squeak
       local k
       local -a specs=()
       part_noise_burst "$W/s.wav" 0.05 pinknoise bandpass 2800 1.2q
       for k in 0 1 2 3; do specs+=("$(calc "$k * 0.08"):$W/s.wav:0.5"); done
       part_chirp "$W/q.wav" 2600 3100 0.08
       place "$1" "${specs[@]}" "0.38:$W/q.wav:0.5" ;;
    7) # fox: a bright yip, twice
       part_voice "$W/a.wav" 0.22 880 1700 0,500,0.05 0,-800,0.12
       place "$1" "0:$W/a.wav:0.7" "0.28:$W/a.wav:0.6" ;;
    8) # giraffe: a low, gentle hum
       syn "$W/h.wav" 0.9 sine 95 synth 0.9 sine mix 190 synth 0.9 sine mix 285 : \
         tremolo 4 40 bend -f 40 0,200,0.3 0,-300,0.5 fade h 0.15 0 0.35
       place "$1" "0:$W/h.wav:0.8" ;;
    9) # mouse: squeak-squeak-squeak
       part_chirp "$W/q.wav" 3000 3700 0.07
       place "$1" "0:$W/q.wav:0.6" "0.11:$W/q.wav:0.6" "0.22:$W/q.wav:0.6" ;;
    10) # piglet: oink oink
       syn "$W/o.wav" 0.2 square 190 synth 0.2 sawtooth mix 191 : tremolo 38 70 \
         bend -f 60 0,250,0.06 0,-400,0.12 bandpass 750 1q lowpass 2500 fade h 0.02 0 0.08
       place "$1" "0:$W/o.wav:0.7" "0.3:$W/o.wav:0.7" ;;
    11) # panda: a soft, bleating mweh
       part_voice "$W/v.wav" 0.5 360 1150 0,200,0.1 0,-100,0.05 0,100,0.05 0,-100,0.05 0,-300,0.2
       place "$1" "0:$W/v.wav:0.7" ;;
    12) # lion cub: a little roar, rrrawr
       syn "$W/r.wav" 0.9 sawtooth 150 : bend -f 40 0,500,0.3 0,-700,0.5 tremolo 24 60 \
         lowpass 1600 fade h 0.2 0 0.35
       syn "$W/n.wav" 0.9 brownnoise : lowpass 1200 tremolo 24 60 fade h 0.2 0 0.35 gain -6
       place "$1" "0:$W/r.wav:0.7" "0:$W/n.wav:0.5" ;;
    13) # elephant: a trumpeting pawoo
       syn "$W/t.wav" 0.85 sawtooth 380 synth 0.85 square mix 382 : bend -f 60 0,700,0.15 \
         0,60,0.1 0,-60,0.1 0,60,0.1 0,-900,0.3 bandpass 1100 0.8q overdrive 8 lowpass 3500 \
         fade t 0.04 0 0.2
       place "$1" "0:$W/t.wav:0.7" ;;
    *) echo "no animal $2" >&2; return 1 ;;
  esac
}

# ---- loops: a whole number of every period inside them, no fades --------------------

r_tune() {  # OUT TUNEFILE
  render_tune "$SOUNDS_TOOLS/$2" "$1"
}

r_fire_loop() {  # a crackling fire, 4 s
  local len=4 k=0 t
  syn "$W/bed.wav" 4.5 brownnoise : lowpass 700 gain -3
  loopify "$W/bed.wav" "$W/bedl.wav" "$len" 0.5
  local -a specs=("0:$W/bedl.wav:0.6")
  while read -r t; do
    part_noise_burst "$W/c$k.wav" "$(random_in $((k + 3)) 0.006 0.02)" whitenoise highpass 1800
    specs+=("$t:$W/c$k.wav:$(random_in $((k + 5)) 0.15 0.5)")
    k=$((k + 1))
  done < <(random_times 13 30 0 "$(calc "$len - 0.05")")
  place "$W/mix.wav" "${specs[@]}"
  exact "$W/mix.wav" "$1" "$len"
}

r_water_loop() {  # water running from a tap, 3 s
  local len=3 k=0 t
  syn "$W/bed.wav" 3.5 pinknoise : highpass 400 lowpass 5000 tremolo 9 15
  loopify "$W/bed.wav" "$W/bedl.wav" "$len" 0.5
  local -a specs=("0:$W/bedl.wav:0.6")
  while read -r t; do
    syn "$W/d$k.wav" 0.04 sine "$(random_in $((k + 1)) 600 1200)/$(random_in $((k + 2)) 1400 2400)" \
      : fade h 0.005 0 0.03
    specs+=("$t:$W/d$k.wav:0.25")
    k=$((k + 1))
  done < <(random_times 23 24 0 "$(calc "$len - 0.05")")
  place "$W/mix.wav" "${specs[@]}"
  exact "$W/mix.wav" "$1" "$len"
}

r_bubbles_loop() {  # a potion bubbling in a cauldron, 3 s
  local len=3 k=0 t
  syn "$W/bed.wav" 3.5 brownnoise : lowpass 400 tremolo 3 40
  loopify "$W/bed.wav" "$W/bedl.wav" "$len" 0.5
  local -a specs=("0:$W/bedl.wav:0.5")
  while read -r t; do
    syn "$W/b$k.wav" 0.07 sine "$(random_in $((k + 4)) 180 320)/$(random_in $((k + 9)) 500 900)" \
      : fade h 0.01 0 0.04
    specs+=("$t:$W/b$k.wav:0.5")
    k=$((k + 1))
  done < <(random_times 31 16 0 "$(calc "$len - 0.08")")
  place "$W/mix.wav" "${specs[@]}"
  exact "$W/mix.wav" "$1" "$len"
}

r_pour_loop() {  # a drink pouring and glugging, 2 s
  local len=2
  syn "$W/bed.wav" 2.5 pinknoise : bandpass 900 0.6q tremolo 12 40
  loopify "$W/bed.wav" "$W/bedl.wav" "$len" 0.4
  syn "$W/g.wav" 0.12 sine 220/420 : fade h 0.01 0 0.06
  place "$W/mix.wav" "0:$W/bedl.wav:0.6" "0.1:$W/g.wav:0.5" "0.6:$W/g.wav:0.4" \
    "1.1:$W/g.wav:0.5" "1.6:$W/g.wav:0.4"
  exact "$W/mix.wav" "$1" "$len"
}

r_conveyor_loop() {  # a conveyor belt: a motor's hum and the rollers ticking, 2 s
  local len=2
  part_hum "$W/h.wav" "$len" 70 500
  part_knock "$W/k.wav" 1100 0.05
  repeat_every "$W/t.wav" "$W/k.wav" 0.25 8 0.4
  place "$W/mix.wav" "0:$W/h.wav:0.6" "0:$W/t.wav:0.5"
  exact "$W/mix.wav" "$1" "$len"
}

r_candy_loop() {  # the cotton-candy machine spinning, 2 s
  local len=2
  steady "$W/m.wav" "$len" sine 220 synth 4 sawtooth mix 110 : tremolo 6 35 lowpass 1500
  syn "$W/bed.wav" 2.5 pinknoise : bandpass 3000 0.7q
  loopify "$W/bed.wav" "$W/bedl.wav" "$len" 0.4
  inplace "$W/bedl.wav" tremolo 6 50
  place "$W/mix.wav" "0:$W/m.wav:0.6" "0:$W/bedl.wav:0.3"
  exact "$W/mix.wav" "$1" "$len"
}

r_carriage_loop() {  # the pumpkin carriage: clip-clop hooves and jingle bells, 2.4 s
  local len=2.4
  part_knock "$W/a.wav" 820 0.08
  part_knock "$W/b.wav" 600 0.08
  part_bell "$W/j.wav" 3000 0.3 60
  local -a specs=()
  local k
  for k in 0 1 2 3; do
    specs+=("$(calc "$k * 0.6"):$W/a.wav:0.6" "$(calc "$k * 0.6 + 0.2"):$W/b.wav:0.6")
  done
  place "$W/mix.wav" "${specs[@]}" "0:$W/j.wav:0.25" "0.08:$W/j.wav:0.2" "1.2:$W/j.wav:0.25" \
    "1.28:$W/j.wav:0.2"
  exact "$W/mix.wav" "$1" "$len"
}

r_bicycle_loop() {  # the circus bicycle: freewheel ticks and a ring of its bell, 2.4 s
  local len=2.4
  part_click "$W/c.wav" 3000
  repeat_every "$W/t.wav" "$W/c.wav" 0.075 32 0.25
  syn "$W/b.wav" 0.5 sine 2500 synth 0.5 sine mix 3400 $(decay 40 0.5) : tremolo 24 80
  place "$W/mix.wav" "0:$W/t.wav:0.5" "0:$W/b.wav:0.5"
  exact "$W/mix.wav" "$1" "$len"
}

r_ship_loop() {  # the pirate ship swinging: whooshes and a creaking mast, 4 s
  local len=4
  syn "$W/bed.wav" 4.5 pinknoise : bandpass 900 0.6q
  loopify "$W/bed.wav" "$W/bedl.wav" "$len" 0.5
  inplace "$W/bedl.wav" tremolo 0.5 90
  part_creak "$W/c.wav" 0.45 30 300
  place "$W/mix.wav" "0:$W/bedl.wav:0.7" "0.9:$W/c.wav:0.4" "2.9:$W/c.wav:0.4"
  exact "$W/mix.wav" "$1" "$len"
}

# ---- speech ---------------------------------------------------------------------------

# say VOICE TEXT OUT: espeak-ng speaking TEXT, trimmed of its silence.
say() {
  local voice=$1 text=$2 out=$3
  espeak-ng -v "$voice" -s 145 -p 58 -w "$W/say.wav" -- "$text"
  fx "$W/say.wav" "$out" highpass 80 silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse \
    pad 0 0.04
}

r_say_en() {  # OUT TEXT...
  local out=$1
  shift
  say en-us+f3 "$*" "$out"
}

r_say_zh() {  # OUT PINYIN... (with tone numbers)
  local out=$1
  shift
  say cmn-latn-pinyin+f3 "$*" "$out"
}
