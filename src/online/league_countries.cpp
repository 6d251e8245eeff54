/*
 * Holds the league's country table and answers from it what the whole list is and whether a text
 * is one of its codes. The list's order is the table's order.
 */
#include "online/league_countries.h"

#include <algorithm>
#include <array>

namespace online {
namespace {

// kLeagueCountries fixes the size: one row too many does not compile, but one too few leaves an
// entry with empty name and code.
constexpr std::array<LeagueCountry, kLeagueCountries> kCountries{{
    {"Netherlands", "NED"},   {"Germany", "GER"},   {"Turkey", "TUR"},       {"France", "FRA"},
    {"Great Britain", "GBR"}, {"Spain", "ESP"},     {"Portugal", "POR"},     {"Russia", "RUS"},
    {"Italy", "ITA"},         {"China", "CHN"},     {"South Korea", "KOR"},  {"Morocco", "MAR"},
    {"Brazil", "BRA"},        {"Japan", "JPN"},     {"Argentina", "ARG"},    {"Sweden", "SWE"},
    {"United States", "USA"}, {"Mexico", "MEX"},    {"Canada", "CAN"},       {"Uruguay", "URU"},
    {"Colombia", "COL"},      {"Chile", "CHI"},     {"Peru", "PER"},         {"Ecuador", "ECU"},
    {"Paraguay", "PAR"},      {"Belgium", "BEL"},   {"Switzerland", "SUI"},  {"Denmark", "DEN"},
    {"Croatia", "CRO"},       {"Poland", "POL"},    {"Austria", "AUT"},      {"Czechia", "CZE"},
    {"Norway", "NOR"},        {"Serbia", "SRB"},    {"Ukraine", "UKR"},      {"Greece", "GRE"},
    {"Ireland", "IRL"},       {"Australia", "AUS"}, {"Saudi Arabia", "KSA"}, {"Iran", "IRI"},
    {"Qatar", "QAT"},         {"Egypt", "EGY"},     {"Senegal", "SEN"},      {"Nigeria", "NGR"},
    {"Ghana", "GHA"},         {"Cameroon", "CMR"},  {"Tunisia", "TUN"},      {"Algeria", "ALG"},
}};

bool threeCapitals(std::string_view code) {
  return code.size() == 3 && std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

// The span points into the static table, so it stays valid for the whole run.
std::span<const LeagueCountry> leagueCountries() { return kCountries; }

// "ned" and "NEDX" fail on their shape before the table is searched; "XYZ" has the shape but no
// row.
bool isLeagueCode(std::string_view code) {
  return threeCapitals(code) &&
         std::ranges::any_of(kCountries, [code](const LeagueCountry& c) { return c.code == code; });
}

}  // namespace online
