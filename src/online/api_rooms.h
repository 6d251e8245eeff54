#pragma once
// The rooms and the simulated opponent search. The room list shows each room's online count; a
// room entered asks the server for users, takes the first few as candidates, picks one, tells the
// server a match against that user has started, flips through the candidates on the
// match-starting panel and starts a one-player match against the computer, dressed and labelled
// as the chosen user. There is no play against another person.
#include <array>
#include <string_view>

namespace online {

class ApiClass_;

/// A room: the gold needed to enter it and the fee it takes.
struct Room {
  int needed, fee;
};
inline constexpr std::array<Room, 3> kRooms{{{100, 100}, {350, 300}, {1000, 1000}}};
/// The most candidates of one search, and the count above which a room draws between 20 and it.
inline constexpr int kMostCandidates = 24, kFewestDrawn = 20;
/// The opponent lists hold this many entries.
inline constexpr std::size_t kOpponentEntries = 50;

/// The three rooms' online counts, asked for in room order.
void getHourlyOnlineCount(ApiClass_& api);
/// Enters room 1, 2 or 3 (the room buttons' `mpRoom_1` .. `mpRoom_3`).
void mpRoom(ApiClass_& api, int room);
/// A search without a room; no flow calls it.
void sideDestiny(ApiClass_& api);
/// Empties the 50 entries of the three opponent lists (the way back to the menu).
void clearOpponents(ApiClass_& api);

/// The status texts' loops, by name.
inline constexpr std::string_view kSearchingText = "searchingPlayerText", kFoundText = "playerFoundText",
                                  kStartingText = "matchStartingText";

}  // namespace online
