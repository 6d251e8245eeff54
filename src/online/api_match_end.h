#pragma once
// The online match's result, reported against the user it was shown as; the rematch request,
// which the client answers itself with a refusal; and the watchdog that stands the match still
// while the network is lost and gives up after eleven real seconds.
#include <string_view>

namespace online {

class ApiClass_;

/// Reports the match: 0 a played end with both scores, any other value a forfeit ("0,5").
void endGameFunction(ApiClass_& api, int isnormal);
/// The rematch request's countdown, ending in a refusal.
void MultiRematchRequestIncoming(ApiClass_& api);
/// The rematch panel's cancel: the panel goes; the refusal still comes to the closed panel.
void RematchRequestCanceledButton(ApiClass_& api);
/// The watchdog of the match starting now; one left over from an earlier match stops first.
void startnetworkControl(ApiClass_& api);
void stopnetworkControl(ApiClass_& api);
/// The network was found lost: the problem sequence starts in an online match.
void netproblemDetected(ApiClass_& api, float lastTimeScale, bool isMine);
/// The network-problem sequence; its twin `netProblemDetectedNumOpp` runs the same steps.
void netProblemDetectedNumMine(ApiClass_& api, float lastTimeScale);

inline constexpr std::string_view kWatchdog = "networkControl", kNetProblem = "netProblemDetectedNumMine",
                                  kRematchCountdown = "MultiRematchRequestIncomingNum";

}  // namespace online
