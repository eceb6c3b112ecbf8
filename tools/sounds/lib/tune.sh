# shellcheck shell=bash
# shellcheck disable=SC2046  # $(decay ...) is split into synth words on purpose
# Renders a tune file (tools/sounds/tunes/*.txt) into a WAV whose length is an exact
# number of samples, so that it loops without a gap: every note is made exactly as long
# as its slot and dies away inside it.
#
# Tune files:
#   eighth SAMPLES              samples per eighth note (e.g. 5292 = 125 beats a minute)
#   voice NAME INSTRUMENT VOL   starts a voice; the note lines below belong to it
#   C5/2 E5/1 r/1 ...           notes (or r, a rest) with their length in eighths
#   # ...                       a comment (a line starting with '#', or " #" to the line's end)
#   x4 C3/2 G3/2 ...            the line played 4 times
# Drum voices use the notes K (kick), S (snare), H (hi-hat) and r.
# All voices must last the same number of eighths.

# fit IN OUT SAMPLES: IN cut or padded to exactly SAMPLES, ending in a short fade.
fit() {
  local have
  have=$(soxi -s "$1")
  if ((have >= $3)); then
    sox -q "$1" "${FMT[@]}" "$2" trim 0 "${3}s" fade t 0 0 0.012
  else
    sox -q "$1" "${FMT[@]}" "$2" fade t 0 0 0.012 pad 0 "$(($3 - have))s"
  fi
}

# The instruments: inst_NAME OUT SAMPLES FREQ (drums: inst_drums OUT SAMPLES NOTE).
inst_bell() {
  local out=$1 n=$2 f=$3 len
  len=$(calc "$2 / $RATE")
  syn "$out.1.wav" "${n}s" sine "$f" $(decay "$(calc "30 * $len + 6")" "$len")
  syn "$out.2.wav" "${n}s" sine "$(calc "$f * 2")" $(decay "$(calc "70 * $len + 12")" "$len")
  syn "$out.3.wav" "${n}s" sine "$(calc "$f * 3.01")" $(decay "$(calc "120 * $len + 20")" "$len")
  mixv "$out.mix.wav" 0.7 "$out.1.wav" 0.3 "$out.2.wav" 0.12 "$out.3.wav"
  fx "$out.mix.wav" "$out" fade t 0.003 0 0.015
  rm -f "$out".1.wav "$out".2.wav "$out".3.wav "$out".mix.wav
}

inst_pluck() {
  syn_hi "$1" "${2}s" pluck "$3" : fade t 0.002 0 0.02
}

inst_bass() {
  local out=$1 n=$2 f=$3 len
  len=$(calc "$2 / $RATE")
  syn "$out.1.wav" "${n}s" triangle "$f" $(decay "$(calc "18 * $len + 4")" "$len")
  syn "$out.2.wav" "${n}s" sine "$(calc "$f * 2")" $(decay "$(calc "40 * $len + 8")" "$len")
  mixv "$out.mix.wav" 0.8 "$out.1.wav" 0.25 "$out.2.wav"
  fx "$out.mix.wav" "$out" lowpass 1400 fade t 0.004 0 0.02
  rm -f "$out".1.wav "$out".2.wav "$out".mix.wav
}

inst_soft() {  # a soft, sustained chord tone
  syn "$1" "${2}s" triangle "$3" : lowpass 1800 fade h 0.02 0 0.04
}

inst_chip() {  # a bright, short square tone
  local len
  len=$(calc "$2 / $RATE")
  syn "$1" "${2}s" square "$3" $(decay "$(calc "35 * $len + 6")" "$len") : lowpass 3500 fade t 0.002 0 0.015
}

inst_drums() {
  local out=$1 n=$2 what=$3
  case $what in
    K) syn "$out.hit.wav" 0.16 sine 150/48 $(decay 50 0.16) : fade t 0.001 0 0.02 ;;
    S) syn "$out.n.wav" 0.13 whitenoise $(decay 50 0.13) : bandpass 2200 1.2q
       syn "$out.t.wav" 0.09 sine 190 $(decay 40 0.09)
       mixv "$out.hit.wav" 0.6 "$out.n.wav" 0.5 "$out.t.wav"
       rm -f "$out.n.wav" "$out.t.wav" ;;
    H) syn "$out.hit.wav" 0.05 whitenoise $(decay 50 0.05) : gain -6 highpass 7000 ;;
    *) echo "unknown drum $what" >&2; return 1 ;;
  esac
  fit "$out.hit.wav" "$out" "$n"
  rm -f "$out.hit.wav"
}

# render_note DIR INSTRUMENT TOKEN SAMPLES: prints the file holding that note (made once).
render_note() {
  local dir=$1 inst=$2 token=$3 n=$4
  local key="$inst-${token//#/s}-$n"
  local f="$dir/$key.wav"
  if [[ ! -f $f ]]; then
    if [[ $token == r ]]; then
      sox -q "${NULL_IN[@]}" "${FMT[@]}" "$f" trim 0 "${n}s"
    elif [[ $inst == drums ]]; then
      inst_drums "$f" "$n" "$token"
    else
      "inst_$inst" "$f.raw.wav" "$n" "$(note_hz "$token")"
      fit "$f.raw.wav" "$f" "$n"
      rm -f "$f.raw.wav"
    fi
  fi
  echo "$f"
}

# render_tune TUNEFILE OUT
render_tune() {
  local file=$1 out=$2
  local dir="$out.notes"
  mkdir -p "$dir"
  local eighth=0 voice="" inst="" vol="" total=-1 line times word token len
  local -a files=() mix=()

  finish_voice() {
    [[ -z $voice ]] && return 0
    local count=${#files[@]}
    if ((count == 0)); then echo "$file: voice $voice has no notes" >&2; return 1; fi
    if ((total >= 0 && voice_len != total)); then
      echo "$file: voice $voice lasts $voice_len eighths, the first voice $total" >&2
      return 1
    fi
    total=$voice_len
    join "$dir/voice-$voice.wav" "${files[@]}"
    mix+=("$vol" "$dir/voice-$voice.wav")
    files=()
  }

  local voice_len=0
  while IFS= read -r line || [[ -n $line ]]; do
    [[ $line =~ ^[[:space:]]*# ]] && continue
    line=${line%% \#*}
    read -ra words <<<"$line"
    ((${#words[@]} == 0)) && continue
    case ${words[0]} in
      eighth) eighth=${words[1]} ;;
      voice)
        finish_voice || return 1
        voice=${words[1]} inst=${words[2]} vol=${words[3]:-0.7} voice_len=0 ;;
      *)
        if [[ -z $voice || $eighth -le 0 ]]; then
          echo "$file: notes before 'eighth' and 'voice'" >&2; return 1
        fi
        times=1
        if [[ ${words[0]} =~ ^x([0-9]+)$ ]]; then
          times=${BASH_REMATCH[1]}
          words=("${words[@]:1}")
        fi
        for ((k = 0; k < times; k++)); do
          for word in "${words[@]}"; do
            if [[ ! $word =~ ^([A-Gr][#b]?[0-9]?|[KSH])/([0-9]+)$ ]]; then
              echo "$file: bad note '$word'" >&2; return 1
            fi
            token=${BASH_REMATCH[1]} len=${BASH_REMATCH[2]}
            files+=("$(render_note "$dir" "$inst" "$token" $((len * eighth)))") || return 1
            voice_len=$((voice_len + len))
          done
        done ;;
    esac
  done <"$file"
  finish_voice || return 1
  mixv "$out" "${mix[@]}"
  rm -rf "$dir"
}
