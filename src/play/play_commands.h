#pragma once

// Command ids of the "Play" popup and its screens (the range 2300..2499).
namespace PlayCmd {
constexpr int OpenMyTickets = 2300;   // main menu "Play": "My Tickets"
constexpr int OpenPrizeTable = 2301;  // main menu "Play": "Prize Table"
constexpr int HelpMyTickets = 2302;
constexpr int HelpPrizeTable = 2303;
constexpr int HelpTicketEntry = 2304;

// My Tickets.
constexpr int ShowTickets = 2310;
constexpr int ShowTotals = 2311;
constexpr int PreviousTicket = 2312;
constexpr int NextTicket = 2313;
constexpr int RemoveTicket = 2314;
constexpr int ChangeTicket = 2315;

// The entry of a ticket.
constexpr int SaveTicket = 2320;
constexpr int DrawBack = 2321;
constexpr int DrawAhead = 2322;
constexpr int FewerDraws = 2323;
constexpr int MoreDraws = 2324;
constexpr int PriceDown = 2325;
constexpr int PriceUp = 2326;
constexpr int PickAvoidingPatterns = 2327;

// The prize table.
constexpr int PreviousTier = 2340;
constexpr int NextTier = 2341;
constexpr int AmountDown = 2342;  // - 1.00
constexpr int AmountUp = 2343;    // + 1.00
constexpr int AmountTimesTen = 2344;
constexpr int AmountTenth = 2345;
constexpr int SavePrizes = 2346;
constexpr int ClearPrizes = 2347;
}  // namespace PlayCmd
