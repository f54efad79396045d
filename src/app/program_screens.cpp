/*
 * Describes the program's screens in one constant table and hands it out as a span. Each row ties
 * a screen's state to its parent, the command that opens it, its texts, its menu and help, and the
 * function that makes it. Ten rows hang under the main screen, each with an opening command of its
 * own. The other three open from a date screen and share Cmd::OpenSecondLevel, so for them it
 * takes the parent as well as the command to tell which screen is meant.
 */
#include "app/program_screens.h"

#include "dates/chart_date_screen.h"
#include "dates/date_navigation.h"
#include "dates/entry_date_screen.h"
#include "dates/frequency_chart_screen.h"
#include "dates/trend_date_screen.h"
#include "dates/trend_graph_screen.h"
#include "entry/data_entry_screen.h"
#include "screens/conjunction_screen.h"
#include "screens/frequency_screen.h"
#include "screens/overdue_screen.h"
#include "screens/patterns_screen.h"
#include "screens/random_screen.h"
#include "screens/regression_screen.h"
#include "screens/skipping_screen.h"
#include "shell/commands.h"

namespace {

// Each entry gives the first and last command of a range and the function that handles it. The
// three ranges share one handler, NavigateDate. The rows that use this table are the chart, entry
// and trend date screens, the same three that set Navigate: Archive for chart and trend, Entry for
// data entry. OpenDateScreen in the File menu looks at that field of a screen's row to decide how
// the chosen date follows a changed history, so a further date screen needs it set for its date to
// follow too.
constexpr CommandEntry DateCommands[] = {
    {Cmd::NavigateFirst, Cmd::NavigateLast, NavigateDate},
    {Cmd::GoBackFirst, Cmd::GoBackLast, NavigateDate},
    {Cmd::GoForwardFirst, Cmd::GoForwardLast, NavigateDate},
};
// A range of one: the same command stands as first and last. Only the random numbers screen uses
// it; rows without a Commands field have no commands of their own.
constexpr CommandEntry RandomCommands[] = {
    {Cmd::NewRandomNumbers, Cmd::NewRandomNumbers, NewRandomNumbers},
};

// One row per screen, in the order of their numbers. A field left out keeps its
// default: no instruction line, the history as panel source, no navigation, a
// repaint after a selection, no own commands.
const ScreenRow Rows[] = {
    {.State = Screen::Frequency,
     .Parent = Screen::Main,
     .Opener = Cmd::OpenFrequency,
     .Caption = "Frequency Analyzer",
     .ObjectName = "screen-frequency",
     .Menu = "menu1",
     .Help = {Cmd::HelpFrequency, "DIALOG_1"},
     .MainMenuHelp = {Cmd::HelpFrequency, "DIALOG_1"},
     .Render = {.Name = "frequency", .Span = SpanControl::Buttons},
     .Make = MakeScreenOf<TFrequencyScreen>},
    {.State = Screen::Regression,
     .Parent = Screen::Main,
     .Opener = Cmd::OpenRegression,
     .Caption = "Regression Analyzer",
     .ObjectName = "screen-regression",
     .Menu = "menu2",
     .Help = {Cmd::HelpRegression, "DIALOG_2"},
     .MainMenuHelp = {Cmd::HelpRegression, "DIALOG_2"},
     .Render = {.Name = "regression", .Number = true},
     .Make = MakeScreenOf<TRegressionScreen>},
    {.State = Screen::Conjunction,
     .Parent = Screen::Main,
     .Opener = Cmd::OpenConjunction,
     .Caption = "Conjunction Analyzer",
     .ObjectName = "screen-conjunction",
     .Menu = "menu3",
     .Help = {Cmd::HelpConjunction, "DIALOG_3"},
     .MainMenuHelp = {Cmd::HelpConjunction, "DIALOG_3"},
     .Render = {.Name = "conjunction", .Number = true, .Span = SpanControl::Buttons},
     .Make = MakeScreenOf<TConjunctionScreen>},
    {.State = Screen::Overdue,
     .Parent = Screen::Main,
     .Opener = Cmd::OpenOverdue,
     .Caption = "'OVERDUE' Chart",
     .ObjectName = "screen-overdue",
     .Menu = "menu4",
     .Help = {Cmd::HelpOverdue, "DIALOG_4"},
     .MainMenuHelp = {Cmd::HelpOverdue, "DIALOG_4"},
     .Render = {.Name = "overdue"},
     .Make = MakeScreenOf<TOverdueScreen>},
    {.State = Screen::ChartDate,
     .Parent = Screen::Main,
     .Opener = Cmd::OpenChartDate,
     .Caption = "Frequency Chart - Select Date",
     .ObjectName = "screen-chart-date",
     .Menu = "menu5",
     .Help = {Cmd::HelpChartDate, "DIALOG_5a"},
     .MainMenuHelp = {Cmd::HelpFrequencyChart, "DIALOG_5"},
     .InstructionLine = {330, "Select End-Date for the Chart using Calendar"},
     .Navigate = Navigation::Archive,
     .Render = {.Name = "chart-date"},
     .Commands = DateCommands,
     .Make = MakeScreenOf<TChartDateScreen>},
    {.State = Screen::Patterns,
     .Parent = Screen::Main,
     .Opener = Cmd::OpenPatterns,
     .Caption = "Patterns",
     .ObjectName = "screen-patterns",
     .Menu = "menu6",
     .Help = {Cmd::HelpPatterns, "DIALOG_6"},
     .MainMenuHelp = {Cmd::HelpPatterns, "DIALOG_6"},
     .Render = {.Name = "patterns", .Number = true},
     .Make = MakeScreenOf<TPatternsScreen>},
    {.State = Screen::EntryDate,
     .Parent = Screen::Main,
     .Opener = Cmd::OpenEntryDate,
     .Caption = "Enter New or Change Old Data - Select Date",
     .ObjectName = "screen-entry-date",
     .Menu = "menu7",
     .Help = {Cmd::HelpEntryDate, "DIALOG_7a"},
     .MainMenuHelp = {Cmd::HelpEnterData, "DIALOG_7"},
     .InstructionLine = {350, "Please use Calendar to Select the Date"},
     .Panel = PanelSource::RecentRow,
     .Navigate = Navigation::Entry,
     .Render = {.Name = "entry-date"},
     .Commands = DateCommands,
     .Make = MakeScreenOf<TEntryDateScreen>},
    {.State = Screen::TrendDate,
     .Parent = Screen::Main,
     .Opener = Cmd::OpenTrendDate,
     .Caption = "Archives - Trend Graph Select Date",
     .ObjectName = "screen-trend-date",
     .Menu = "menu8",
     .Help = {Cmd::HelpTrendDate, "DIALOG_8a"},
     .MainMenuHelp = {Cmd::HelpArchives, "DIALOG_8"},
     .InstructionLine = {324, "Select Start-Date for the Graph using Calendar"},
     .Navigate = Navigation::Archive,
     .Render = {.Name = "trend-date"},
     .Commands = DateCommands,
     .Make = MakeScreenOf<TTrendDateScreen>},
    {.State = Screen::Skipping,
     .Parent = Screen::Main,
     .Opener = Cmd::OpenSkipping,
     .Caption = "Skipping Habit Table",
     .ObjectName = "screen-skipping",
     .Menu = "menu9",
     .Help = {Cmd::HelpSkipping, "DIALOG_9"},
     .MainMenuHelp = {Cmd::HelpSkipping, "DIALOG_9"},
     .SelectionRefresh = Cmd::RefreshSkippingCmd,
     .Render = {.Name = "skipping", .Number = true, .Span = SpanControl::Menu},
     .Make = MakeScreenOf<TSkippingScreen>},
    {.State = Screen::Random,
     .Parent = Screen::Main,
     .Opener = Cmd::OpenRandom,
     .Caption = "Random Numbers Generator",
     .ObjectName = "screen-random",
     .Menu = "menu0",
     .Help = {Cmd::HelpRandom, "DIALOG_0"},
     .MainMenuHelp = {Cmd::HelpRandom, "DIALOG_0"},
     .Render = {.Name = "random", .Seed = true},
     .Commands = RandomCommands,
     .Make = MakeScreenOf<TRandomScreen>},
    {.State = Screen::FrequencyChart,
     .Parent = Screen::ChartDate,
     .Opener = Cmd::OpenSecondLevel,
     .Caption = "Frequency Chart",
     .ObjectName = "screen-chart",
     .Menu = "menu_1",
     .Help = {Cmd::HelpChart, "DIALOG_5b"},
     .Render = {.Name = "chart"},
     .Make = MakeScreenOf<TFrequencyChartScreen>},
    {.State = Screen::TrendGraph,
     .Parent = Screen::TrendDate,
     .Opener = Cmd::OpenSecondLevel,
     .Caption = "Trend Graph",
     .ObjectName = "screen-trend",
     .Menu = "menu_2",
     .Help = {Cmd::HelpTrend, "DIALOG_8b"},
     .Render = {.Name = "trend", .Number = true},
     .Make = MakeScreenOf<TTrendGraphScreen>},
    {.State = Screen::DataEntry,
     .Parent = Screen::EntryDate,
     .Opener = Cmd::OpenSecondLevel,
     .Caption = "Enter New Data",
     .ObjectName = "screen-entry",
     .Menu = "menu_3",
     .Help = {Cmd::HelpEntry, "DIALOG_7b"},
     .Render = {.Name = "entry"},
     .Make = MakeScreenOf<TDataEntryScreen>},
};

}  // namespace

// The span refers to the table itself, which lives as long as the program, so callers may keep it
// and pointers to its rows. Its length comes from the array: a new screen is one more row and no
// count to change. In a row the fields must stand in the order ScreenRow declares them, as C++
// demands of designated initializers. State, ObjectName, Menu and the Render name differ from row
// to row, and a new row should keep that. The three second-level rows leave MainMenuHelp out, as
// the main screen does not open them.
std::span<const ScreenRow> ProgramScreens() {
  return Rows;
}
