#!/usr/bin/env bash
# Shoots every game in play and every menu panel with build/playtest, then tiles the shots into
# contact sheets, so that the scenes can be judged side by side.
#
#   tools/contact_sheets.sh [OUT_DIR] [WxH]
#
# OUT_DIR (default: contact-sheets/ under the build folder) gets one PNG a shot in shots/, and
# games.png and menu.png. WxH is the screen size (default 1280x720; 1024x768 for 4:3).
# Builds playtest and contact_sheet first if need be.
set -euo pipefail
root="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
out="$(realpath -m "${1:-$root/build/contact-sheets}")"
size="${2:-1280x720}"
jobs="${ORMALUNE_JOBS:-$(nproc)}"

"$root/scripts/setup.sh" playtest contact_sheet >&2
playtest="$root/build/playtest"
mkdir -p "$out/shots"

# The first start's panels, answered, and the menu loaded again behind them.
skip_first_start='{"cmd":"set","key":"inFirstLanguageSelected","value":1}
{"cmd":"set","key":"ageFirstSelected","value":1}
{"cmd":"set","key":"privacyPoliciyAccepted","value":1}
{"cmd":"set","key":"readyToPlayFull","value":1}
{"cmd":"load","scene":0}
{"cmd":"run","seconds":1}'

# shoot NAME 'PLAYTEST FLAGS' 'JSON LINES': runs the lines, then takes shots/NAME.png.
shoot() {
  local name=$1 flags=$2 lines=$3 answer
  # shellcheck disable=SC2086 # the flags are words
  answer="$(printf '%s\n{"cmd":"shot","file":"%s"}\n' "$lines" "$out/shots/$name.png" |
    "$playtest" --size "$size" --seed 7 $flags 2>/dev/null | tail -n 1)"
  [[ $answer == *'"ok":true'* ]] || echo "contact_sheets: $name: $answer" >&2
}

# press CALLS [ARGUMENT]: one press and a second for the panel to settle.
press() {
  if (($# > 1)); then
    printf '{"cmd":"press","calls":"%s","argument":"%s"}\n{"cmd":"run","seconds":1}' "$1" "$2"
  else
    printf '{"cmd":"press","calls":"%s"}\n{"cmd":"run","seconds":1}' "$1"
  fi
}

# Runs up to $jobs shots at once.
throttle() { while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done; }

games=(
  _1Player_Map_1 _1Player_Map_2 _1Player_Map_3 _1Player_Map_4 _1Player_Map_5 _1Player_Map_6
  _1Player_Map_7 _1Player_Map_8 _1Player_Map_9
  _234Players_Map_1_Soccer _234Players_Map_2_Combat _234Players_Map_3_Tanks _234Players_Map_4_Chicken
  _234Players_Map_5_PushCars _234Players_Map_6_RunAway _234Players_Map_7_Racing
  _234Players_Map_8_MotoCross _234Players_Map_9_Street _234Players_Map_10_KnockOut
  _234Players_Map_11_Steal _234Players_Map_12_MonsterTrucks
)
for game in "${games[@]}"; do
  throttle
  # One person, Blue, running ahead, and bots in the other colours where the map has them; the
  # start's countdown is over by the shot.
  shoot "$game" "--scene $game" "$skip_first_start
{\"cmd\":\"set\",\"key\":\"playerCount\",\"value\":1}
{\"cmd\":\"load\",\"scene\":\"$game\"}
{\"cmd\":\"run\",\"seconds\":4}
{\"cmd\":\"stick\",\"colour\":\"Blue\",\"x\":0.3,\"y\":1}
{\"cmd\":\"run\",\"seconds\":5}" &
done

declare -A panels=(
  [01-language]='{"cmd":"run","seconds":1}'
  [02-home]="$skip_first_start"
  [03-settings]="$skip_first_start
$(press SettingsMenuIn)"
  [04-gold]="$skip_first_start
$(press inGoldPanelOpen)"
  [05-level]="$skip_first_start
$(press levelExpandedPanelOpen)"
  [06-xp]="$skip_first_start
$(press inXpPanelOpen)"
  [07-daily]="$skip_first_start
$(press dailyRewPanelOpen)"
  [08-cups]="$skip_first_start
$(press playerCupsMode)"
  [09-about]="$skip_first_start
$(press infoAboutGamePanelOpen)"
  [10-no-ads]="$skip_first_start
$(press removeAdsPanelIn)"
  [11-games-234]="$skip_first_start
$(press homeMenu_234PlayersGo)"
  [12-courses]="$skip_first_start
$(press homeMenu_1PlayerGo)"
  [13-player-count]="$skip_first_start
$(press homeMenu_234PlayersGo)
{\"cmd\":\"press\",\"calls\":\"selectGame\",\"name\":\"56\"}
{\"cmd\":\"run\",\"seconds\":1}"
  [14-wardrobe]="$skip_first_start
$(press homeMenu_234PlayersGo)
{\"cmd\":\"press\",\"calls\":\"selectGame\",\"name\":\"56\"}
{\"cmd\":\"run\",\"seconds\":1}
$(press SelectPlayerCount 2)"
  [15-tank-shop]="$skip_first_start
$(press homeMenu_234PlayersGo)
$(press tankMapPanelOpen)"
  [16-tournament]="$skip_first_start
$(press homeMenu_234PlayersGo)
$(press startTournament)"
  [17-party]="$skip_first_start
$(press homeMenu_homeParty_234Go)"
)
for panel in "${!panels[@]}"; do
  throttle
  shoot "menu-$panel" "" "${panels[$panel]}" &
done
wait

tile() {
  local sheet=$1
  shift
  local args=() shot caption
  for shot in "$@"; do
    [[ -f $shot ]] || continue
    caption="$(basename "$shot" .png)"
    args+=("${caption#menu-}=$shot")
  done
  "$root/build/contact_sheet" "$out/$sheet" 5 480 "${args[@]}"
  echo "$out/$sheet"
}
game_shots=("${games[@]/#/$out/shots/}")
tile games.png "${game_shots[@]/%/.png}" >/dev/null
mapfile -t menu_shots < <(printf '%s\n' "$out"/shots/menu-*.png | sort)
tile menu.png "${menu_shots[@]}" >/dev/null
echo "$out/games.png"
echo "$out/menu.png"
