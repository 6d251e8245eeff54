#include "online/league_countries.h"

#include <algorithm>
#include <array>

#include "common/tournament.h"

namespace online {
namespace {

constexpr std::array<LeagueCountry, kLeagueCountries> kCountries{{
    {"Netherlands", "NED"},   {"Germany", "GER"},  {"Turkey", "TUR"},      {"France", "FRA"},
    {"Great Britain", "GBR"}, {"Spain", "ESP"},    {"Portugal", "POR"},    {"Russia", "RUS"},
    {"Italy", "ITA"},         {"China", "CHN"},    {"South Korea", "KOR"}, {"Morocco", "MAR"},
    {"Brazil", "BRA"},        {"Japan", "JPN"},    {"Argentina", "ARG"},   {"Sweden", "SWE"},
    {"Belgium", "BEL"},       {"Ireland", "IRL"},  {"Poland", "POL"},      {"Austria", "AUT"},
    {"Denmark", "DEN"},       {"Norway", "NOR"},   {"Switzerland", "SUI"}, {"Ukraine", "UKR"},
    {"Romania", "ROU"},       {"Hungary", "HUN"},  {"Croatia", "CRO"},     {"Greece", "GRE"},
    {"Czechia", "CZE"},       {"Nigeria", "NGR"},  {"Ivory Coast", "CIV"}, {"Senegal", "SEN"},
    {"Ghana", "GHA"},         {"Cameroon", "CMR"}, {"Egypt", "EGY"},       {"Mexico", "MEX"},
    {"United States", "USA"}, {"Canada", "CAN"},   {"Colombia", "COL"},    {"Uruguay", "URU"},
    {"Chile", "CHI"},         {"Peru", "PER"},     {"Australia", "AUS"},   {"Jamaica", "JAM"},
    {"Iran", "IRN"},          {"Qatar", "QAT"},    {"Algeria", "ALG"},     {"Tunisia", "TUN"},
}};

bool threeCapitals(std::string_view code) {
  return code.size() == 3 && std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

std::span<const LeagueCountry> leagueCountries() { return kCountries; }

bool isLeagueCode(std::string_view code) {
  return threeCapitals(code) &&
         std::ranges::any_of(kCountries, [code](const LeagueCountry& c) { return c.code == code; });
}

std::string leagueFlagSprite(std::string_view code) {
  if (!isLeagueCode(code)) return std::string(game::tournament::kUnknownFlag);
  return "flag_" + std::string(code);
}

}  // namespace online
