#!/usr/bin/env bash
# Shoots every game in play, the party board and every menu panel with build/playtest, then tiles
# the shots into contact sheets, so that the scenes can be judged side by side.
#
#   tools/contact_sheets.sh [OUT_DIR] [WxH]
#
# OUT_DIR (default: contact-sheets/ under the build folder) gets one PNG a shot in shots/, and
# games.png and menu.png. WxH is the screen size; without it the sheets are shot at 1280x720 and
# again at 1024x768 (4:3) in OUT_DIR/4x3.
# Builds playtest, contact_sheet and scene_figures first if need be.
set -euo pipefail
root="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
out="$(realpath -m "${1:-$root/build/contact-sheets}")"
size="${2:-1280x720}"
jobs="${ORMALUNE_JOBS:-$(nproc)}"

"$root/scripts/setup.sh" playtest contact_sheet scene_figures >&2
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

# presses STEP...: a press a step, each followed by a second for the panel to settle. A step is
# CALLS, CALLS=ARGUMENT or CALLS@NAME (the control of that name).
presses() {
  local step
  for step in "$@"; do
    case $step in
      *=*) printf '{"cmd":"press","calls":"%s","argument":"%s"}\n' "${step%%=*}" "${step#*=}" ;;
      *@*) printf '{"cmd":"press","calls":"%s","name":"%s"}\n' "${step%%@*}" "${step#*@}" ;;
      *) printf '{"cmd":"press","calls":"%s"}\n' "$step" ;;
    esac
    printf '{"cmd":"run","seconds":1}\n'
  done
}

# Runs up to $jobs shots at once.
throttle() { while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done; }

# shoot_panels 'PLAYTEST FLAGS' 'JSON LINES' 'NAME STEP...'...: each panel by the presses that open
# it after the lines, shot as shots/menu-NAME.png.
shoot_panels() {
  local flags=$1 setup=$2 panel steps
  shift 2
  for panel in "$@"; do
    throttle
    read -r -a steps <<<"$panel"
    shoot "menu-${steps[0]}" "$flags" "$setup
$(presses "${steps[@]:1}")" &
  done
}

party_game=_234Players_Map_99_Party
games=(
  _1Player_Map_1 _1Player_Map_2 _1Player_Map_3 _1Player_Map_4 _1Player_Map_5 _1Player_Map_6
  _1Player_Map_7 _1Player_Map_8 _1Player_Map_9
  _234Players_Map_1_Soccer _234Players_Map_2_Combat _234Players_Map_3_Tanks _234Players_Map_4_Chicken
  _234Players_Map_5_PushCars _234Players_Map_6_RunAway _234Players_Map_7_Racing
  _234Players_Map_8_MotoCross _234Players_Map_9_Street _234Players_Map_10_KnockOut
  _234Players_Map_11_Steal _234Players_Map_12_MonsterTrucks
)
# The older game types that no menu starts: the scene table's rows after the party board.
mapfile -t older < <("$root/build/scene_figures" list 2>/dev/null | sed "1,/^$party_game\$/d")
for game in "${games[@]}" "${older[@]}"; do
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

# The older soccer game opens on its menu: a match against the computer under way as well.
throttle
shoot "soccer_2v2-match" "--scene soccer_2v2" '{"cmd":"run","seconds":1}
{"cmd":"press","calls":"claimclaim"}
{"cmd":"run","seconds":2}
{"cmd":"press","calls":"onePlayerStart"}
{"cmd":"run","seconds":0.5}
{"cmd":"press","calls":"readyToGoMatchSettingsScreen"}
{"cmd":"run","seconds":0.5}
{"cmd":"press","calls":"StartAfterMatchSettings"}
{"cmd":"run","seconds":8}' &

# The party board from the home screen's party button: one person against three bots, the opening
# roll thrown, then Blue walking its first move; and the results of a mini game when the board is
# loaded again after it.
party_launch="$skip_first_start
$(presses homeMenu_homeParty_234Go preStartPartyMode SelectPlayerCount=1 startGameFULL3)
{\"cmd\":\"run\",\"seconds\":3}
{\"cmd\":\"press\",\"calls\":\"diceClick\",\"name\":\"CornerDie_0\"}
{\"cmd\":\"run\",\"seconds\":20}
{\"cmd\":\"press\",\"calls\":\"diceClick\",\"name\":\"CentreDie_0\"}
{\"cmd\":\"run\",\"seconds\":4}"
throttle
shoot "$party_game-turn" "" "$party_launch
{\"cmd\":\"stick\",\"colour\":\"Blue\",\"x\":0.64,\"y\":0.77}
{\"cmd\":\"run\",\"seconds\":2}" &
throttle
shoot "$party_game-results" "" "$party_launch
{\"cmd\":\"load\",\"scene\":\"$party_game\"}
{\"cmd\":\"run\",\"seconds\":2}" &

# Each panel by the presses that open it from the home screen.
panels=(
  "02-home"
  "03-settings SettingsMenuIn"
  "04-gold inGoldPanelOpen"
  "05-level levelExpandedPanelOpen"
  "06-xp inXpPanelOpen"
  "07-daily dailyRewPanelOpen"
  "08-cups playerCupsMode"
  "09-about infoAboutGamePanelOpen"
  "10-no-ads removeAdsPanelIn"
  "11-games-234 homeMenu_234PlayersGo"
  "12-courses homeMenu_1PlayerGo"
  "13-player-count homeMenu_234PlayersGo selectGame@56"
  "14-wardrobe homeMenu_234PlayersGo selectGame@56 SelectPlayerCount=2"
  "15-tank-shop homeMenu_234PlayersGo tankMapPanelOpen"
  "16-tournament homeMenu_234PlayersGo startTournament"
  "17-party homeMenu_homeParty_234Go"
)
# The older soccer game's screens and its mission panels, by the presses that open them from its
# menu, after the daily reward that its first start offers (shot first, unclaimed).
soccer_menu='{"cmd":"run","seconds":1}
{"cmd":"press","calls":"claimclaim"}
{"cmd":"run","seconds":2}'
soccer_mission="$soccer_menu
$(presses playerMissionMode MissionStart readyToGoMatchSettingsScreen StartAfterMatchSettings)"
soccer_panels=(
  "soccer-1-daily|"
  "soccer-2-missions|$soccer_menu
$(presses playerMissionMode)"
  "soccer-3-mission-skip|$soccer_menu
$(presses playerMissionMode missionSkip)"
  "soccer-4-bag|$soccer_menu
$(presses bagOpen)"
  "soccer-5-bag-prize|$soccer_menu
$(presses bagOpen bagOpeningFonk)
{\"cmd\":\"run\",\"seconds\":2}"
  "soccer-6-mission-pause|$soccer_mission
$(presses stopFunction)"
  "soccer-7-mission-leave|$soccer_mission
$(presses stopFunction returnMenuinGame)"
)
for panel in "${soccer_panels[@]}"; do
  throttle
  shoot "menu-${panel%%|*}" "--scene soccer_2v2" "{\"cmd\":\"run\",\"seconds\":1}
${panel#*|}" &
done
# A mission won (the developer key puts blue at four and the ball before red's goal), and one
# lost: the second mission, failed at red's third goal while the person stands idle.
throttle
shoot "menu-soccer-8-mission-won" "--scene soccer_2v2 --dev-keys" "$soccer_mission
{\"cmd\":\"key\",\"name\":\"N\"}
{\"cmd\":\"run\",\"seconds\":6}" &
throttle
shoot "menu-soccer-9-mission-lost" "--scene soccer_2v2" "{\"cmd\":\"set\",\"key\":\"currentMissionId\",\"value\":2}
{\"cmd\":\"set\",\"key\":\"Mission_1isCompleted\",\"value\":1}
$soccer_mission
{\"cmd\":\"run\",\"seconds\":150}" &

# The first start's own panel, before anything is answered.
shoot "menu-01-language" "" '{"cmd":"run","seconds":1}' &
shoot_panels "" "$skip_first_start" "${panels[@]}"
# The older soccer game's cups, trophies and level panel, from its menu (the first start's daily
# reward put away), with gold enough and the first cup won.
soccer_cups='{"cmd":"set","key":"currentGold_","value":1000}
{"cmd":"set","key":"tournament_1completed_1time","value":1}
{"cmd":"run","seconds":1}
{"cmd":"key","name":"Back"}
{"cmd":"run","seconds":1}'
soccer_match="readyToGoMatchSettingsScreen StartAfterMatchSettings stopFunction returnMenuinGame"
soccer_panels=(
  "30-soccer-cups playerTournamentMode"
  "31-soccer-need playerTournamentMode tournament_3"
  "32-soccer-country playerTournamentMode tournament_2"
  "33-soccer-fixture playerTournamentMode tournament_2 pickCountry=TUR"
  "34-soccer-leave playerTournamentMode tournament_1 pickCountry=BRA fiksturstartmatch1 $soccer_match"
  "36-soccer-trophies playerCupsMode"
  "38-soccer-trophies-gold playerCupsMode cupsInGoldPanelOpen"
  "39-soccer-missions-gold playerMissionMode missionInGoldPanelOpen"
  "40-soccer-level clickLevelPanelOpen"
)
shoot_panels "--scene soccer_2v2" "$soccer_cups" "${soccer_panels[@]}"
# The trophy of the first start enlarged, touched where the cups' window shows it.
soccer_trophies="$soccer_cups
$(presses playerCupsMode)"
read -r cup_x cup_y < <(printf '%s\n{"cmd":"object","name":"Cup_2BB"}\n' "$soccer_trophies" |
  "$playtest" --size "$size" --seed 7 --scene soccer_2v2 2>/dev/null | tail -n 1 |
  jq -r '.screen | "\(.[0]) \(.[1])"')
throttle
shoot "menu-37-soccer-trophy" "--scene soccer_2v2" "$soccer_trophies
$(for phase in down up; do
  printf '{"cmd":"touch","id":0,"phase":"%s","x":%s,"y":%s}\n{"cmd":"run","frames":1}\n' "$phase" "$cup_x" "$cup_y"
done)
{\"cmd\":\"run\",\"seconds\":1}" &
# A cup whose semi-final was lost, its champion drawn and its prize to claim.
throttle
shoot "menu-35-soccer-fixture-end" "--scene soccer_2v2" "$(for kv in is_in_tournament=1 whichTournament=3 \
  CountrySelected=1 oppCountry_id1=4 oppCountry_id2=8 oppCountry_id3=12 tournamentMatchStatus=1; do
  printf '{"cmd":"set","key":"%s","value":%s}\n' "${kv%=*}" "${kv#*=}"
done)
{\"cmd\":\"set\",\"key\":\"currentCountry\",\"value\":\"JPN\"}
{\"cmd\":\"run\",\"seconds\":1}
{\"cmd\":\"key\",\"name\":\"Back\"}
{\"cmd\":\"run\",\"seconds\":1}
$(presses playerTournamentMode tournament_3)
{\"cmd\":\"run\",\"seconds\":6}" &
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
game_shots=("${games[@]/#/$out/shots/}" "${older[@]/#/$out/shots/}" "$out/shots/soccer_2v2-match"
  "$out/shots/$party_game-turn"
  "$out/shots/$party_game-results")
tile games.png "${game_shots[@]/%/.png}" >/dev/null
mapfile -t menu_shots < <(printf '%s\n' "$out"/shots/menu-*.png | sort)
tile menu.png "${menu_shots[@]}" >/dev/null
echo "$out/games.png"
echo "$out/menu.png"
if (($# < 2)); then "${BASH_SOURCE[0]}" "$out/4x3" 1024x768; fi
