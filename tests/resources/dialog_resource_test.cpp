/*
 * Compares the program's dialogs with a table of their expected names, captions, frames and
 * controls, and checks a few rules of layout and lookup. Expected() owns the table; the template
 * test walks it and asks FindDialog for the counterpart of a row, while the count test sets its
 * size against AllDialogs(). Controls meet as strings: the two Describe overloads bring an
 * expected and a real control into one format, so a single comparison covers kind, id, frame and
 * text. The layout test works from AllDialogs() alone, and the icon test looks up in FindBitmap
 * the picture named by the About dialog's icon control.
 */
#include "platform/window/dialog_resource.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/window/bitmap_resource.h"

namespace {

using K = DialogControl::Kind;

// Rows of the table are filled by position, so the order of these fields is the order of the
// values in the braces. {K::Button, 1, 62, 21, 40, 18, "OK"} is a button with id 1 at (62, 21), 40
// wide and 18 high. The text stands last here but third in DialogControl; Describe below makes the
// switch.
struct ExpectedControl {
  K Type;
  // Not a key: -1 occurs several times in many dialogs. A control is matched by its place in the
  // list instead.
  int Id;
  // Relative to the dialog, not to the screen, as the layout test measures them against the
  // dialog's own Width and Height. A unit is two pixels, so a 40 x 18 button covers 80 x 36
  // pixels.
  int X, Y, Width, Height;
  // A view, not a copy, so it must point at something that outlives the table; the string literals
  // in the rows do. For an icon control this is the name of the picture rather than words to show.
  std::string_view Text;
};

// Also filled by position: name, caption, four numbers for the frame, then the controls. In the
// first row 74, 14, 164, 39 means X 74, Y 14, Width 164 and Height 39.
struct ExpectedDialog {
  // Serves twice: as the key handed to FindDialog and as the exact spelling the dialog found must
  // carry. Upper and lower case therefore matter here, although the lookup ignores them.
  std::string_view Name;
  // Compared character by character, blanks included: the caption of the About dialog ends in a
  // space that has to stay.
  std::string_view Caption;
  int X, Y, Width, Height;
  // The order counts, because the template test pairs controls by index. Swapping two rows makes
  // both of them fail even if their contents are right, unless the rows are equal.
  std::vector<ExpectedControl> Controls;
};

// Every dialog of the program, control by control in control order.
const std::vector<ExpectedDialog>& Expected() {
  // Built on the first call and kept until the program ends, so callers may hold the reference and
  // the views in it. A long text is split into adjacent literals, which the compiler joins without
  // adding anything: the blank between two words has to stand inside one of the pieces. Names must
  // differ from row to row, since the count test relies on that.
  static const std::vector<ExpectedDialog> table = {
      {"DIALOG_1",
       "Frequency Analyses Help",
       74,
       14,
       164,
       39,
       {
           {K::Text, -1, 6, 3, 157, 18,
            "Analyze how many Times Numbers were drawn during Indicated Number of Draws."},
           {K::Button, 1, 62, 21, 40, 18, "OK"},
       }},
      {"DIALOG_2",
       "Regression Analyses Help",
       22,
       14,
       274,
       151,
       {
           {K::Text, -1, 6, 3, 264, 9,
            "Analyze Frequency and Regression of Drawings for Indicated Number of Draws."},
           {K::Text, -1, 6, 16, 254, 18,
            "Colored Text show Regression Factor, Correlation Coefficient, and Frequency (Expected "
            "Frequency in Brackets) of Drawing for Indicated Number."},
           {K::Text, -1, 6, 35, 213, 9,
            "Each Color is attributed to a Particular Number of Tested Draws."},
           {K::Text, -1, 6, 45, 259, 18,
            "Positive Regression Factor means Increasing the Number Drawing Frequency during "
            "Tested Drawings, Negative means Decreasing."},
           {K::Text, -1, 6, 64, 265, 27,
            "Correlation Coefficient indicates how Closely the Line of Regression is Related to "
            "Actual Increasing or Decreasing of Drawing Frequency. In Brackets Correlation "
            "Coefficient shown in Percents. The Best Possible Correlation = 1 or -1 (100 %)."},
           {K::Text, -1, 6, 92, 244, 18,
            "Graphic Representation of Regression for Particular Set of Drawings is shown on Graph "
            "as a Colored Line. Vertical Lines show Actual Drawings."},
           {K::Text, -1, 6, 113, 250, 18,
            "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
            "'Number to Test' Menu."},
           {K::Button, 1, 117, 132, 40, 18, "OK"},
       }},
      {"DIALOG_3",
       "Conjunction Analyses Help",
       68,
       14,
       182,
       69,
       {
           {K::Text, -1, 6, 3, 177, 18,
            "Analyze how many Times Numbers were drawn with Particular Number during Indicated "
            "Number of Draws."},
           {K::Text, -1, 6, 25, 164, 24,
            "Select Number to test by Clicking the Left Mouse Button over the Number or Vertical "
            "Line on Graph for that Number."},
           {K::Button, 1, 71, 47, 40, 18, "OK"},
       }},
      {"DIALOG_4",
       "'OVERDUE' Chart Analyses Help",
       67,
       14,
       186,
       86,
       {
           {K::Text, -1, 6, 3, 172, 26,
            "Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near Future, "
            "if there is a Tendency for the Frequencies to become 'Equal'."},
           {K::Text, -1, 6, 35, 180, 28,
            "Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often "
            "Recently, and 10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?)."},
           {K::Button, 1, 73, 67, 40, 18, "OK"},
       }},
      {"DIALOG_5",
       "Frequency Chart Help",
       67,
       14,
       187,
       52,
       {
           {K::Text, -1, 6, 3, 175, 18,
            "Analyze Number of Times Numbers were drawn from Friday October 4, 1991 to Selected "
            "Date."},
           {K::Text, -1, 6, 24, 185, 9,
            "First select End-Date for the Chart, then View the Chart."},
           {K::Button, 1, 73, 34, 40, 18, "OK"},
       }},
      {"DIALOG_5a",
       "Frequency Chart - Select Date Help",
       65,
       14,
       191,
       149,
       {
           {K::Text, -1, 6, 3, 172, 18,
            "Analyze Number of Times Numbers were drawn from Friday October 4, 1991 to Selected "
            "Date."},
           {K::Text, -1, 6, 23, 118, 9, "First select End-Date for the Chart."},
           {K::Text, -1, 6, 35, 53, 9, "To select Date:"},
           {K::Text, -1, 12, 47, 169, 27,
            "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 "
            "Draws Back or Forward, or/and"},
           {K::Text, -1, 12, 73, 178, 36,
            "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 "
            "Draw Ahead,8 Draws Ahead, to First Entered Draw (Friday October 4, 1991), or to Last "
            "Entered Draw."},
           {K::Text, -1, 6, 115, 169, 18,
            "When Date is selected click on 'View Chart' Button to View the Chart."},
           {K::Button, 1, 75, 131, 40, 18, "OK"},
       }},
      {"DIALOG_5b",
       "Frequency Chart Help",
       67,
       14,
       181,
       42,
       {
           {K::Text, -1, 6, 3, 172, 18,
            "Analyze Number of Times Numbers were drawn from Friday October 4, 1991 to Selected "
            "Date."},
           {K::Button, 1, 70, 23, 40, 18, "OK"},
       }},
      {"DIALOG_6",
       "'PATTERNS' Analyses Help",
       63,
       14,
       197,
       86,
       {
           {K::Text, -1, 6, 3, 173, 9, "Analyze 'Patterns' composed from Past 208 Draws."},
           {K::Text, -1, 6, 17, 189, 27,
            "Each Small Vertical Magenta Line represents one Draw of a Number. Numbers are each in "
            "One Row of Magenta Lines. Indicated Number is Highlighted with Yellow Color."},
           {K::Text, -1, 6, 49, 184, 18,
            "To change Indicated Number click the Left Mouse Button over the Row or Draw of "
            "Interest."},
           {K::Button, 1, 78, 67, 40, 18, "OK"},
       }},
      {"DIALOG_7",
       "Enter New or Change Old Data Help",
       95,
       14,
       132,
       74,
       {
           {K::Text, -1, 6, 3, 116, 18,
            "Entering Numbers of New Draw or Changing Number(s) of Old Data."},
           {K::Text, -1, 6, 25, 123, 27,
            "First Select Date for Input, then Enter New or Change Old Number(s), and Finally Save "
            "the Input."},
           {K::Button, 1, 46, 54, 40, 18, "OK"},
       }},
      {"DIALOG_7a",
       "Enter New or Change Old Data - Select Date Help",
       57,
       14,
       207,
       112,
       {
           {K::Text, -1, 6, 3, 198, 9, "Enter New or Change Old Number(s) (up to 208 Draws Back)."},
           {K::Text, -1, 6, 16, 102, 9, "First select Date for Changes."},
           {K::Text, -1, 17, 29, 58, 9, "To select Date:"},
           {K::Text, -1, 17, 42, 177, 27,
            "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 "
            "Draw Ahead, 8 Draws Ahead, or to Last Entered Draw."},
           {K::Text, -1, 6, 74, 192, 18,
            "When Date is selected click on 'Enter/Change Data' Button to do the Input."},
           {K::Button, 1, 83, 92, 40, 18, "OK"},
       }},
      {"DIALOG_7b",
       "Enter New or Change Old Data Help",
       19,
       14,
       280,
       121,
       {
           {K::Text, -1, 6, 3, 181, 9, "Enter New or Change Old Numbers for Selected Date."},
           {K::Text, -1, 6, 17, 250, 18,
            "New Numbers: to enter Number click Left Mouse Button over the Number. Selected Number "
            "will be inside Red Rectangle."},
           {K::Text, -1, 6, 38, 262, 27,
            "Old Numbers: to change Number First deselect Unwanted Number by clicking Left Mouse "
            "Button over the Number. Red Rectangle should disappear. Select New Number by Clicking "
            "Left Mouse Button over Desired Number."},
           {K::Text, -1, 6, 62, 260, 9, "Selected Number will be Inside a Red Rectangle."},
           {K::Text, -1, 6, 74, 265, 27,
            "When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' appears. "
            "Now, save New Input by Clicking 'Save New Data and Exit' (top) Button. To abandon "
            "Entering just Click 'Exit without Saving' Button."},
           {K::Button, 1, 120, 103, 40, 18, "OK"},
       }},
      {"DIALOG_8",
       "Archives and Trend Graph Help",
       86,
       14,
       149,
       63,
       {
           {K::Text, -1, 6, 3, 143, 18,
            "Analyze Frequency Trend Graph of Number Drawing from Selected Date."},
           {K::Text, -1, 6, 24, 140, 18, "First select Start-Date for Graph, then View the Graph."},
           {K::Button, 1, 54, 42, 40, 18, "OK"},
       }},
      {"DIALOG_8a",
       "Archives and Trend Graph - Select Date Help",
       65,
       14,
       190,
       151,
       {
           {K::Text, -1, 6, 3, 170, 18,
            "Analyze Frequency Trend of Numbers Drawing from Selected Date."},
           {K::Text, -1, 6, 27, 122, 9, "First select Start-Date for the Graph."},
           {K::Text, -1, 6, 39, 57, 9, "To select Date:"},
           {K::Text, -1, 10, 49, 165, 27,
            "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 "
            "Draws Back or Forward, or/and"},
           {K::Text, -1, 10, 74, 176, 36,
            "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 "
            "Draw Ahead, 8 Draws Ahead, to First Entered Draw (Friday October 4, 1991), or to the "
            "Last Entered Draw."},
           {K::Text, -1, 6, 112, 167, 18,
            "When Date is Selected click on 'View Graph' Button to View the Graph."},
           {K::Button, 1, 75, 130, 40, 18, "OK"},
       }},
      {"DIALOG_8b",
       "Trend Graph Help",
       76,
       14,
       169,
       102,
       {
           {K::Text, -1, 6, 3, 141, 17,
            "Graph shows Frequency Trend of Number Drawing between two Indicated Dates."},
           {K::Text, -1, 6, 25, 164, 27,
            "When Red Line goes Up, it means the Frequency of Drawing a Particular Number was "
            "Increasing, when it goes Down, Frequency was Decreasing."},
           {K::Text, -1, 6, 55, 128, 27,
            "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
            "'Number to Test' Menu."},
           {K::Button, 1, 64, 83, 40, 18, "OK"},
       }},
      {"DIALOG_9",
       "Skipping Habit Table Help",
       54,
       14,
       217,
       117,
       {
           {K::Text, -1, 6, 4, 205, 18,
            "Analyze Skipping Habit of Drawing of Particular Number during Indicated Number of "
            "Draws."},
           {K::Text, -1, 6, 27, 195, 9, "Select Number of Draws from 'Draws to Test' Pop-Up Menu."},
           {K::Text, -1, 6, 40, 71, 9, "Possible Selections:"},
           {K::Text, -1, 82, 40, 62, 9, "1. Past 208 Draws"},
           {K::Text, -1, 152, 40, 63, 9, "2. Past 104 Draws"},
           {K::Text, -1, 15, 52, 59, 9, "3. Past 52 Draws"},
           {K::Text, -1, 82, 52, 60, 9, "4. Past 24 Draws"},
           {K::Text, -1, 152, 52, 60, 9, "5. Past 12 Draws"},
           {K::Text, -1, 15, 64, 108, 9, "6. Since Friday October 4, 1991"},
           {K::Text, -1, 6, 77, 200, 18,
            "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
            "'Number to Test' Menu."},
           {K::Button, 1, 88, 96, 40, 18, "OK"},
       }},
      {"DIALOG_0",
       "Random Number Generator Help",
       79,
       14,
       163,
       61,
       {
           {K::Text, -1, 6, 3, 129, 9, "Generate a Set of 5 Random Numbers."},
           {K::Text, -1, 6, 16, 155, 18,
            "To generate New Set of Random Numbers click on 'Generate New Random Numbers' Button."},
           {K::Button, 1, 61, 38, 40, 18, "OK"},
       }},
      {"DIALOG_C",
       "Chance Check Help",
       69,
       14,
       250,
       124,
       {
           {K::Text, -1, 6, 3, 238, 18,
            "Compare how often Numbers were drawn with what Chance alone gives in a Fair Game, "
            "where every Number has a 1 in 7 Chance in every Draw."},
           {K::Text, -1, 6, 23, 238, 27,
            "Bars show the Counts, the Green Line the Expected Count and the Blue Dotted Lines "
            "the 95% Band; Red Bars fall outside it. A Fair Game puts 3 or more outside 1 Time in "
            "7."},
           {K::Text, -1, 6, 52, 238, 27,
            "Uniformity p and Spread speak of one Span; the Line on six Spans allows for all "
            "six: only a Small Value there (below 0.05) hints at more than Chance."},
           {K::Text, -1, 6, 81, 238, 18,
            "Choose the Draws with the Buttons; 'Gaps' shows the Draws since each Number was "
            "last drawn."},
           {K::Button, 1, 105, 102, 40, 18, "OK"},
       }},
      {"DIALOG_B",
       "Backtest of Rules Help",
       69,
       14,
       250,
       125,
       {
           {K::Text, -1, 6, 3, 238, 27,
            "Test Rules that pick 5 Numbers from Past Draws only, on every Draw from the 209th "
            "on: how many of the 5 were drawn, against 5/7 for Random Picks."},
           {K::Text, -1, 6, 32, 238, 27,
            "The Red Line sums each Draw's Matches less 5/7; a Fair Rule's Line stays inside "
            "the Blue Band over its whole Length in 95 of 100 Games."},
           {K::Text, -1, 6, 61, 238, 27,
            "With Twelve Rules tried, one of them often looks 'significant' by Chance alone; "
            "Holm's Adjustment allows for that."},
           {K::Text, -1, 6, 90, 238, 9, "Choose the Rule from the Pop-Up 'Rule' Menu."},
           {K::Button, 1, 105, 103, 40, 18, "OK"},
       }},
      {"DIALOG_T",
       "My Tickets Help",
       69,
       14,
       250,
       124,
       {
           {K::Text, -1, 6, 3, 238, 18,
            "Your Tickets checked against every Draw they were played for: Matches, Best "
            "Match and the Patterns many Players favour."},
           {K::Text, -1, 6, 23, 238, 27,
            "'Totals' shows what was spent and won, the Count of each Tier against its "
            "Expected Count, and the exact 95% Band of a Fair Game."},
           {K::Text, -1, 6, 52, 238, 27,
            "Every Ticket has the same Chance. Where Prizes are shared, a Ticket few others "
            "choose is shared with fewer; no Figure is claimed for this Game."},
           {K::Text, -1, 6, 81, 238, 18,
            "'New Ticket' enters one, Enter changes the chosen one; Up and Down choose a "
            "Ticket, Left and Right turn the Page."},
           {K::Button, 1, 105, 102, 40, 18, "OK"},
       }},
      {"DIALOG_P",
       "Prize Table Help",
       69,
       14,
       250,
       86,
       {
           {K::Text, -1, 6, 3, 238, 18,
            "The Prize for 2, 3, 4 and 5 Matches; 0 where the Game pays Nothing. Until it is "
            "saved only Matches are shown."},
           {K::Text, -1, 6, 23, 238, 27,
            "Choose the Tier with 'Tier Up' and 'Tier Down', change it with the Buttons and "
            "keep it with 'Save Prizes'."},
           {K::Button, 1, 105, 64, 40, 18, "OK"},
       }},
      {"DIALOG_TE",
       "Enter a Ticket Help",
       69,
       14,
       250,
       95,
       {
           {K::Text, -1, 6, 3, 238, 27,
            "Select 5 Numbers on the Grid with the Mouse, or move with the Arrows and press "
            "Space. Enter or 'Save Ticket' keeps the Ticket."},
           {K::Text, -1, 6, 32, 238, 27,
            "Choose the First Draw, the Count of Draws and the Price with the Buttons. 'Pick "
            "Avoiding Patterns' picks a Fair Random Ticket."},
           {K::Button, 1, 105, 73, 40, 18, "OK"},
       }},
      {"DIALOG_W",
       "Wheels Help",
       69,
       14,
       250,
       104,
       {
           {K::Text, -1, 6, 3, 238, 18,
            "Choose 6 or more Numbers for your Pool on the Grid (Mouse, or Arrows and Space), "
            "the Prize and its 'If' with the Buttons, then 'Find Wheel'."},
           {K::Text, -1, 6, 23, 238, 27,
            "A Wheel promises its Prize only when enough of the 5 drawn Numbers are in your "
            "Pool; the Figures say how often that happens and what Random Tickets would do."},
           {K::Text, -1, 6, 52, 238, 27,
            "Every Wheel is checked against every Case before it is shown. 'Search Longer' looks "
            "for a smaller one and keeps the better."},
           {K::Button, 1, 105, 83, 40, 18, "OK"},
       }},
      {"DIALOG_D",
       "Draw Tests Help",
       69,
       14,
       250,
       125,
       {
           {K::Text, -1, 6, 3, 238, 27,
            "Nine Tests of the Draws themselves over the whole History: Repeats of the Draw 1 "
            "to 5 back, the mean Sum, the mean Count of odd and of low (1 to 17) Numbers."},
           {K::Text, -1, 6, 32, 238, 27,
            "The Bars below show for each Number how far its Rate changed at some Draw; the "
            "Blue Line is what 95 of 100 Fair Histories stay under, all 35 Numbers together."},
           {K::Text, -1, 6, 61, 238, 27,
            "With nine Tests, one often looks 'significant' by Chance alone: only 'after Holm' "
            "below 0.05 hints at more than Chance."},
           {K::Button, 1, 105, 103, 40, 18, "OK"},
       }},
      {"About",
       "About ",
       79,
       14,
       164,
       145,
       {
           {K::CentredText, 102, 12, 15, 139, 9, "Veltora 'Pentivo' Lottery Analyzer"},
           {K::CentredText, 103, 32, 64, 100, 10, "for MS-Windows 3.0 and Up"},
           {K::Icon, -1, 74, 40, 16, 16, "QX"},
           {K::Button, 1, 62, 121, 40, 18, "OK"},
           {K::BlackFrame, -1, 8, 8, 147, 106, ""},
       }},
  };
  return table;
}

// Puts the whole control into one string, so that a single EXPECT_EQ compares seven fields and a
// failure prints both controls in full. The OK button of DIALOG_1 ends up as its kind number
// followed by: id 1 (62, 21, 40 x 18) "OK". A field added to the controls is not compared until it
// is written out here as well.
std::string Describe(const DialogControl& c) {
  // The kind is an enumeration and has no text form of its own, so it appears as its number. Two
  // kinds with equal frames and texts, such as Text and CentredText, still give different strings.
  return "kind " + std::to_string(static_cast<int>(c.Type)) + " id " + std::to_string(c.Id) + " (" +
         std::to_string(c.X) + ", " + std::to_string(c.Y) + ", " + std::to_string(c.Width) + " x " +
         std::to_string(c.Height) + ") \"" + std::string(c.Text) + "\"";
}

// Turns the expected row into a DialogControl and hands it to the overload above, so the format
// exists once and the two sides cannot drift apart. The argument is a DialogControl, which selects
// that overload, so this one does not call itself.
std::string Describe(const ExpectedControl& c) {
  // Again by position, this time in the order of DialogControl: the text moves from last to third,
  // ahead of the four numbers.
  return Describe(DialogControl{c.Type, c.Id, c.Text, c.X, c.Y, c.Width, c.Height});
}

// Goes from the table to the program: a row without a dialog fails, as does a dialog that differs
// from its row. A dialog that has no row goes unnoticed here and is left to the count test below.
TEST(DialogResources, EveryDialogMatchesItsTemplate) {
  for (const ExpectedDialog& want : Expected()) {
    // Adds the dialog's name to the failures reported in this pass of the loop; a bare mismatch of
    // two numbers would not tell which dialog it belongs to. The view is copied into a std::string
    // for the message.
    SCOPED_TRACE(std::string(want.Name));
    const DialogResource* got = FindDialog(want.Name);
    // Has to be an ASSERT, because the lines below read through the pointer. It leaves the whole
    // test, so the rows after a missing dialog are not checked in that run.
    ASSERT_NE(got, nullptr);
    // Not redundant after the lookup: FindDialog ignores case, so a dialog stored as "dialog_7B"
    // would be found for "DIALOG_7b" and only this comparison would show the different spelling.
    EXPECT_EQ(got->Name, want.Name);
    EXPECT_EQ(got->Caption, want.Caption);
    EXPECT_EQ(got->X, want.X);
    EXPECT_EQ(got->Y, want.Y);
    EXPECT_EQ(got->Width, want.Width);
    EXPECT_EQ(got->Height, want.Height);
    // Stops before the loop when the counts differ, since the loop runs to the length of the
    // expected list and would read past the end of a shorter real one. With a longer real list the
    // extra controls would otherwise pass unseen.
    ASSERT_EQ(got->Controls.size(), want.Controls.size());
    // The comparison inside does not stop the test, so one run lists the mismatching controls of a
    // dialog together, each with its index.
    for (std::size_t i = 0; i < want.Controls.size(); ++i)
      EXPECT_EQ(Describe(got->Controls[i]), Describe(want.Controls[i])) << "control " << i;
  }
}

// Completes the test above. That one shows that the 24 different names of the table each have a
// dialog; if the program then holds 24 in all, none is left over. A new dialog therefore needs a
// row in the table, and a removed one has to leave it.
TEST(DialogResources, ThereAreNoOthers) {
  EXPECT_EQ(AllDialogs().size(), Expected().size());
}

// A few text controls reach a unit or so past their dialog's right edge (the text
// fit test checks that their wrapped text stays clear of it); every control starts
// inside and every other control lies wholly inside.
TEST(DialogResources, EveryDialogHasOneOkButtonInsideIt) {
  // Walks the program's own list rather than the table, so a dialog that has no row yet is held to
  // these rules too.
  for (const DialogResource& d : AllDialogs()) {
    SCOPED_TRACE(std::string(d.Name));
    // Counted afresh for each dialog, as the rule is one button per dialog and not one in total.
    int buttons = 0;
    for (const DialogControl& c : d.Controls) {
      // Adds the control's kind, id, frame and text to a failure below, next to the dialog's name
      // from the outer trace. Both traces end with their block.
      SCOPED_TRACE(Describe(c));
      EXPECT_GE(c.X, 0);
      EXPECT_GE(c.Y, 0);
      // Strictly less, because a control that starts at the dialog's width would lie wholly
      // outside it. This holds for texts too, which are let off the check of their right edge
      // only.
      EXPECT_LT(c.X, d.Width);
      // The lower edge may touch the dialog's but not pass it, and no kind is let off. In DIALOG_1
      // the OK button starts at 21 and is 18 high, which gives 39, exactly the dialog's height.
      EXPECT_LE(c.Y + c.Height, d.Height);
      // Only plain texts may run over the right edge: in DIALOG_8b one starts at 6 and is 164
      // wide, so it ends at 170 in a dialog 169 wide. Centred texts, icons, frames and buttons are
      // still checked; the first centred text of About ends at 12 + 139 = 151, within 164.
      if (c.Type != K::Text) {
        EXPECT_LE(c.X + c.Width, d.Width);
      }
      // The rest of the loop body concerns buttons alone. Checks meant for every control have to
      // stand above this line.
      if (c.Type != K::Button) continue;
      ++buttons;
      EXPECT_EQ(c.Id, 1);
      EXPECT_EQ(c.Text, "OK");
    }
    // Stands after the inner loop because only then is the count complete. It catches a dialog
    // without a button as well as one with two, which the checks on a single button cannot.
    EXPECT_EQ(buttons, 1);
  }
}

// The icon control in About carries the text "QX", and this test makes sure that a picture of that
// name exists in the size the control needs. The name is repeated here, so renaming the picture
// means changing the table row as well as this lookup.
TEST(DialogResources, TheAboutIconIsAPicture) {
  const Framebuffer* icon = FindBitmap("QX");
  // Ends the test when there is no such picture, as the size checks read through the pointer.
  ASSERT_NE(icon, nullptr);
  // The icon control is 16 x 16 units, that is the 32 x 32 picture unscaled.
  EXPECT_EQ(icon->Width(), 32);
  EXPECT_EQ(icon->Height(), 32);
}

// One question to FindDialog with its expected answer. The answer is the name as the dialog itself
// spells it, which can differ in case from what was asked.
struct LookupCase {
  std::string_view Asked;
  std::string_view Found;  // empty: no such dialog
};

TEST(DialogResources, LookupIgnoresCase) {
  // The first four rows change only the case of a name. The others must find nothing: "DIALOG_10"
  // and "DIALOG_" show that neither a longer name nor a mere beginning matches, and "About " shows
  // that a trailing blank is not trimmed and that captions are not searched, as that is the
  // caption of the About dialog.
  const LookupCase cases[] = {
      {"DIALOG_7B", "DIALOG_7b"},
      {"dialog_5a", "DIALOG_5a"},
      {"ABOUT", "About"},
      {"Dialog_0", "DIALOG_0"},
      {"DIALOG_10", ""},
      {"DIALOG_", ""},
      {"", ""},
      {"About ", ""},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(std::string(c.Asked));
    const DialogResource* d = FindDialog(c.Asked);
    // Chooses between the two kinds of case: without an expected name the lookup has to return a
    // null pointer, and with one it has to return a dialog.
    if (c.Found.empty()) {
      EXPECT_EQ(d, nullptr);
    } else {
      ASSERT_NE(d, nullptr);
      // Compares with the stored name and not with the one asked for, so asking for "DIALOG_7B"
      // has to lead to the dialog spelled "DIALOG_7b".
      EXPECT_EQ(d->Name, c.Found);
    }
  }
}

}  // namespace
