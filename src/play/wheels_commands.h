#pragma once

// The Wheels screen's command ids: 2500..2699.
namespace WheelCmd {
constexpr int Open = 2500;  // "Play" popup: "Wheels"
constexpr int Help = 2501;  // its help item, in its own menu and the main "Help"
constexpr int FindWheel = 2502;
constexpr int SearchLonger = 2503;
constexpr int PreviousPage = 2504;
constexpr int NextPage = 2505;
constexpr int FewerMatches = 2506;
constexpr int MoreMatches = 2507;
constexpr int FewerInPool = 2508;
constexpr int MoreInPool = 2509;
constexpr int FewerDraws = 2510;
constexpr int MoreDraws = 2511;
constexpr int PlayTickets = 2512;
}  // namespace WheelCmd
