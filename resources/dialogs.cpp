/*
 * Builds the program's dialog box templates as plain data: one help box per entry, each a stack of
 * texts over an "OK" button, and the "About" box. Small helpers turn positions and texts into
 * controls, and MakeDialogs collects the finished boxes in one vector. AllDialogs runs that once,
 * on its first call, and then hands the same read-only table to every caller. Nothing is measured
 * or wrapped here, so each position and size is set by hand and has to be adjusted when a text
 * grows.
 */
#include "platform/window/dialog_resource.h"

namespace {

using K = DialogControl::Kind;

// The "OK" button that ends every dialog: id 1, 40 x 18 units.
constexpr int OkId = 1;
// The callers' x values follow from this width: x is (dialog width - 40) / 2, rounded down.
// DIALOG_1 is 164 wide, giving 62; DIALOG_5 is 187 wide, giving 73. A new width means new x values
// in every dialog.
constexpr int OkWidth = 40;
// A dialog must be at least the button's y + 18 high. The heights below leave 0 to 6 units under
// the button.
constexpr int OkHeight = 18;

// The id -1 is shared by all these texts, so one of them cannot be told from another by id. The
// text is passed on as a view, so give it a string literal or something else that outlives the
// table.
DialogControl Text(int x, int y, int width, int height, std::string_view text) {
  return DialogControl{K::Text, -1, text, x, y, width, height};
}

// Takes only a position, so that id, caption and size stay the same in every dialog.
DialogControl Ok(int x, int y) {
  return DialogControl{K::Button, OkId, "OK", x, y, OkWidth, OkHeight};
}

// Every help dialog sits 14 units below the top of its opener.
DialogResource Help(std::string_view name, std::string_view caption, int width, int height, int x,
                    std::vector<DialogControl> controls) {
  // The caller's order is width, height, x, while the resource takes x, y, width, height. All are
  // ints, so a mix-up compiles without complaint: 164, 39, 74 in DIALOG_1 means 164 wide, 39 high,
  // at x 74.
  return DialogResource{name, caption, x, 14, width, height, std::move(controls)};
}

// Appends the boxes one by one, so their order in the table is the order of the calls here:
// DIALOG_0 comes after DIALOG_9 and "About" is last. In the help boxes the button is the last
// control; in "About" the frame follows it.
std::vector<DialogResource> MakeDialogs() {
  std::vector<DialogResource> d;
  // The stacking in its smallest form: the text starts at 3 and is 18 high, so it ends at 21,
  // where the button starts; the button ends at 21 + 18 = 39, the dialog's height.
  d.push_back(
      Help("DIALOG_1", "Frequency Analyses Help", 164, 39, 74,
           {Text(6, 3, 157, 18,
                 "Analyze how many Times Numbers were drawn during Indicated Number of Draws."),
            Ok(62, 21)}));
  // Text heights here are 9 units a line: 9, 18 and 27 for one, two and three lines. Long texts
  // are split into adjacent literals that the compiler joins with nothing between them, so each
  // piece but the last must end with its own blank.
  d.push_back(Help(
      "DIALOG_2", "Regression Analyses Help", 274, 151, 22,
      {Text(6, 3, 264, 9,
            "Analyze Frequency and Regression of Drawings for Indicated Number of Draws."),
       Text(6, 16, 254, 18,
            "Colored Text show Regression Factor, Correlation Coefficient, and Frequency "
            "(Expected Frequency in Brackets) of Drawing for Indicated Number."),
       Text(6, 35, 213, 9, "Each Color is attributed to a Particular Number of Tested Draws."),
       Text(6, 45, 259, 18,
            "Positive Regression Factor means Increasing the Number Drawing Frequency during "
            "Tested Drawings, Negative means Decreasing."),
       Text(6, 64, 265, 27,
            "Correlation Coefficient indicates how Closely the Line of Regression is Related to "
            "Actual Increasing or Decreasing of Drawing Frequency. In Brackets Correlation "
            "Coefficient shown in Percents. The Best Possible Correlation = 1 or -1 (100 %)."),
       Text(6, 92, 244, 18,
            "Graphic Representation of Regression for Particular Set of Drawings is shown on "
            "Graph as a Colored Line. Vertical Lines show Actual Drawings."),
       Text(6, 113, 250, 18,
            "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
            "'Number to Test' Menu."),
       Ok(117, 132)}));
  // Two ways to select a number are described, the number itself and its line on the graph; unlike
  // DIALOG_2 this text names no pop-up, and menu3 in menus.cpp has none besides Help.
  d.push_back(Help("DIALOG_3", "Conjunction Analyses Help", 182, 69, 68,
                   {Text(6, 3, 177, 18,
                         "Analyze how many Times Numbers were drawn with Particular Number "
                         "during Indicated Number of Draws."),
                    Text(6, 25, 164, 24,
                         "Select Number to test by Clicking the Left Mouse Button over the "
                         "Number or Vertical Line on Graph for that Number."),
                    Ok(71, 47)}));
  // States both ends of the rating, 0 for numbers drawn often recently and 10 for overdue ones. It
  // is fixed text, so a change to the rating's range or direction has to be made here by hand.
  d.push_back(Help("DIALOG_4", "'OVERDUE' Chart Analyses Help", 186, 86, 67,
                   {Text(6, 3, 172, 26,
                         "Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn "
                         "in Near Future, if there is a Tendency for the Frequencies to become "
                         "'Equal'."),
                    Text(6, 35, 180, 28,
                         "Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn "
                         "very Often Recently, and 10 meaning very 'COLD' Number, 'OVERDUE' "
                         "for Drawing(?)."),
                    Ok(73, 67)}));
  // The first of three boxes on the same chart: this one names the two steps, 5a explains how to
  // select the date, and 5b keeps only the purpose. The opening sentence is repeated in each, so
  // change all three together.
  d.push_back(
      Help("DIALOG_5", "Frequency Chart Help", 187, 52, 67,
           {Text(6, 3, 175, 18,
                 "Analyze Number of Times Numbers were drawn from Friday October 4, "
                 "1991 to Selected Date."),
            Text(6, 24, 185, 9, "First select End-Date for the Chart, then View the Chart."),
            Ok(73, 34)}));
  // The steps 100, 200, 500 and 1000 are those of JumpPopup in menus.cpp. They are typed here a
  // second time, so a new step there needs a new text here.
  d.push_back(Help(
      "DIALOG_5a", "Frequency Chart - Select Date Help", 191, 149, 65,
      {Text(6, 3, 172, 18,
            "Analyze Number of Times Numbers were drawn from Friday October 4, 1991 to Selected "
            "Date."),
       Text(6, 23, 118, 9, "First select End-Date for the Chart."),
       Text(6, 35, 53, 9, "To select Date:"),
       Text(12, 47, 169, 27,
            "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 "
            "Draws Back or Forward, or/and"),
       Text(12, 73, 178, 36,
            "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 "
            "Draw Ahead,8 Draws Ahead, to First Entered Draw (Friday October 4, 1991), or to "
            "Last Entered Draw."),
       Text(6, 115, 169, 18,
            "When Date is selected click on 'View Chart' Button to View the Chart."),
       Ok(75, 131)}));
  // The date of the first draw is written out in the texts of DIALOG_5, 5a, 5b, 8a and 9, and
  // again in the "Draws to Test" menu. None of them is derived from the data.
  d.push_back(Help("DIALOG_5b", "Frequency Chart Help", 181, 42, 67,
                   {Text(6, 3, 172, 18,
                         "Analyze Number of Times Numbers were drawn from Friday October 4, "
                         "1991 to Selected Date."),
                    Ok(70, 23)}));
  // The 208 draws are the same span that menus.cpp calls "Past Year"; DIALOG_7a and DIALOG_9 also
  // quote the figure.
  d.push_back(Help("DIALOG_6", "'PATTERNS' Analyses Help", 197, 86, 63,
                   {Text(6, 3, 173, 9, "Analyze 'Patterns' composed from Past 208 Draws."),
                    Text(6, 17, 189, 27,
                         "Each Small Vertical Magenta Line represents one Draw of a Number. "
                         "Numbers are each in One Row of Magenta Lines. Indicated Number is "
                         "Highlighted with Yellow Color."),
                    Text(6, 49, 184, 18,
                         "To change Indicated Number click the Left Mouse Button over the Row "
                         "or Draw of Interest."),
                    Ok(78, 67)}));
  // Gives the whole sequence in short: date, numbers, save. DIALOG_7a covers the first step and
  // DIALOG_7b the other two.
  d.push_back(
      Help("DIALOG_7", "Enter New or Change Old Data Help", 132, 74, 95,
           {Text(6, 3, 116, 18, "Entering Numbers of New Draw or Changing Number(s) of Old Data."),
            Text(6, 25, 123, 27,
                 "First Select Date for Input, then Enter New or Change Old Number(s), and Finally "
                 "Save the Input."),
            Ok(46, 54)}));
  // Only the buttons are described. The "Go Back" and "Go Forward" pop-ups of DIALOG_5a are left
  // out, as only menu5 and menu8 carry them.
  d.push_back(Help(
      "DIALOG_7a", "Enter New or Change Old Data - Select Date Help", 207, 112, 57,
      {Text(6, 3, 198, 9, "Enter New or Change Old Number(s) (up to 208 Draws Back)."),
       Text(6, 16, 102, 9, "First select Date for Changes."),
       Text(17, 29, 58, 9, "To select Date:"),
       Text(17, 42, 177, 27,
            "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 "
            "Draw Ahead, 8 Draws Ahead, or to Last Entered Draw."),
       Text(6, 74, 192, 18,
            "When Date is selected click on 'Enter/Change Data' Button to do the Input."),
       Ok(83, 92)}));
  // Old numbers need two clicks, one to deselect and one to select, which is why they have a
  // paragraph of their own. The quoted message and button captions are copies; keep them letter
  // for letter the same as on the screen.
  d.push_back(Help(
      "DIALOG_7b", "Enter New or Change Old Data Help", 280, 121, 19,
      {Text(6, 3, 181, 9, "Enter New or Change Old Numbers for Selected Date."),
       Text(6, 17, 250, 18,
            "New Numbers: to enter Number click Left Mouse Button over the Number. Selected "
            "Number will be inside Red Rectangle."),
       Text(6, 38, 262, 27,
            "Old Numbers: to change Number First deselect Unwanted Number by clicking Left Mouse "
            "Button over the Number. Red Rectangle should disappear. Select New Number by "
            "Clicking Left Mouse Button over Desired Number."),
       Text(6, 62, 260, 9, "Selected Number will be Inside a Red Rectangle."),
       Text(6, 74, 265, 27,
            "When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' appears. "
            "Now, save New Input by Clicking 'Save New Data and Exit' (top) Button. To abandon "
            "Entering just Click 'Exit without Saving' Button."),
       Ok(120, 103)}));
  // Here the user selects the start of the span, while DIALOG_5 asks for its end. The two texts
  // are otherwise alike and easily confused when edited.
  d.push_back(Help(
      "DIALOG_8", "Archives and Trend Graph Help", 149, 63, 86,
      {Text(6, 3, 143, 18, "Analyze Frequency Trend Graph of Number Drawing from Selected Date."),
       Text(6, 24, 140, 18, "First select Start-Date for Graph, then View the Graph."),
       Ok(54, 42)}));
  // The date steps match those of DIALOG_5a, but with other positions and wording, so the two
  // boxes share no code and a change to one does not reach the other.
  d.push_back(Help(
      "DIALOG_8a", "Archives and Trend Graph - Select Date Help", 190, 151, 65,
      {Text(6, 3, 170, 18, "Analyze Frequency Trend of Numbers Drawing from Selected Date."),
       Text(6, 27, 122, 9, "First select Start-Date for the Graph."),
       Text(6, 39, 57, 9, "To select Date:"),
       Text(10, 49, 165, 27,
            "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 "
            "Draws Back or Forward, or/and"),
       Text(10, 74, 176, 36,
            "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 "
            "Draw Ahead, 8 Draws Ahead, to First Entered Draw (Friday October 4, 1991), or to "
            "the Last Entered Draw."),
       Text(6, 112, 167, 18,
            "When Date is Selected click on 'View Graph' Button to View the Graph."),
       Ok(75, 130)}));
  // The sentence on selecting a number also stands in DIALOG_2 and DIALOG_9. It quotes the pop-up
  // title set by NumberToTest in menus.cpp, so renaming the pop-up touches all three.
  d.push_back(
      Help("DIALOG_8b", "Trend Graph Help", 169, 102, 76,
           {Text(6, 3, 141, 17,
                 "Graph shows Frequency Trend of Number Drawing between two Indicated Dates."),
            Text(6, 25, 164, 27,
                 "When Red Line goes Up, it means the Frequency of Drawing a Particular Number was "
                 "Increasing, when it goes Down, Frequency was Decreasing."),
            Text(6, 55, 128, 27,
                 "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
                 "'Number to Test' Menu."),
            Ok(64, 83)}));
  // The six selections form a grid instead of a stack: rows at y 40, 52 and 64, columns at x 15,
  // 82 and 152, with the heading in the first cell. Their order, 208, 104, 52, 24, 12 and since
  // the first draw, is that of DrawsToTest in menus.cpp.
  d.push_back(Help(
      "DIALOG_9", "Skipping Habit Table Help", 217, 117, 54,
      {Text(6, 4, 205, 18,
            "Analyze Skipping Habit of Drawing of Particular Number during Indicated Number of "
            "Draws."),
       Text(6, 27, 195, 9, "Select Number of Draws from 'Draws to Test' Pop-Up Menu."),
       Text(6, 40, 71, 9, "Possible Selections:"), Text(82, 40, 62, 9, "1. Past 208 Draws"),
       Text(152, 40, 63, 9, "2. Past 104 Draws"), Text(15, 52, 59, 9, "3. Past 52 Draws"),
       Text(82, 52, 60, 9, "4. Past 24 Draws"), Text(152, 52, 60, 9, "5. Past 12 Draws"),
       Text(15, 64, 108, 9, "6. Since Friday October 4, 1991"),
       Text(6, 77, 200, 18,
            "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
            "'Number to Test' Menu."),
       Ok(88, 96)}));
  // The set size, 5, is part of the text and does not follow any constant.
  d.push_back(Help("DIALOG_0", "Random Number Generator Help", 163, 61, 79,
                   {Text(6, 3, 129, 9, "Generate a Set of 5 Random Numbers."),
                    Text(6, 16, 155, 18,
                         "To generate New Set of Random Numbers click on 'Generate New Random "
                         "Numbers' Button."),
                    Ok(61, 38)}));
  // The 1 in 7 comes from 5 numbers drawn out of 35: 5 / 35 = 1 / 7. Over 208 draws a number is
  // thus expected 208 / 7, about 29.7 times.
  d.push_back(Help(
      "DIALOG_C", "Chance Check Help", 250, 124, 69,
      {Text(6, 3, 238, 18,
            "Compare how often Numbers were drawn with what Chance alone gives in a Fair Game, "
            "where every Number has a 1 in 7 Chance in every Draw."),
       Text(6, 23, 238, 27,
            "Bars show the Counts, the Green Line the Expected Count and the Blue Dotted Lines "
            "the 95% Band; Red Bars fall outside it. A Fair Game puts 3 or more outside 1 Time in "
            "7."),
       Text(6, 52, 238, 27,
            "Uniformity p and Spread speak of one Span; the Line on six Spans allows for all "
            "six: only a Small Value there (below 0.05) hints at more than Chance."),
       Text(6, 81, 238, 18,
            "Choose the Draws with the Buttons; 'Gaps' shows the Draws since each Number was "
            "last drawn."),
       Ok(105, 102)}));
  // Each of the 5 picks has a 1 in 7 chance, which gives 5/7, about 0.71, matches a draw. A draw
  // with 2 matches lifts the line by 9/7 and one with none lowers it by 5/7. Draw 209 is the first
  // with 208 draws before it, the longest window named in RulePopup; "Twelve" is the length of
  // that list.
  d.push_back(Help(
      "DIALOG_B", "Backtest of Rules Help", 250, 125, 69,
      {Text(6, 3, 238, 27,
            "Test Rules that pick 5 Numbers from Past Draws only, on every Draw from the 209th "
            "on: how many of the 5 were drawn, against 5/7 for Random Picks."),
       Text(6, 32, 238, 27,
            "The Red Line sums each Draw's Matches less 5/7; a Fair Rule's Line stays inside "
            "the Blue Band over its whole Length in 95 of 100 Games."),
       Text(6, 61, 238, 27,
            "With Twelve Rules tried, one of them often looks 'significant' by Chance alone; "
            "Holm's Adjustment allows for that."),
       Text(6, 90, 238, 9, "Choose the Rule from the Pop-Up 'Rule' Menu."), Ok(105, 103)}));
  // "The same Chance" is 1 in 324,632 for all five numbers, the count of 5-number sets out of 35.
  // The text keeps this apart from how many players share a prize, which does depend on the
  // numbers chosen.
  d.push_back(
      Help("DIALOG_T", "My Tickets Help", 250, 124, 69,
           {Text(6, 3, 238, 18,
                 "Your Tickets checked against every Draw they were played for: Matches, Best "
                 "Match and the Patterns many Players favour."),
            Text(6, 23, 238, 27,
                 "'Totals' shows what was spent and won, the Count of each Tier against its "
                 "Expected Count, and the exact 95% Band of a Fair Game."),
            Text(6, 52, 238, 27,
                 "Every Ticket has the same Chance. Where Prizes are shared, a Ticket few others "
                 "choose is shared with fewer; no Figure is claimed for this Game."),
            Text(6, 81, 238, 18,
                 "'New Ticket' enters one, Enter changes the chosen one; Up and Down choose a "
                 "Ticket, Left and Right turn the Page."),
            Ok(105, 102)}));
  // A prize of 0 is a valid entry, so a table never saved is something other than a table full of
  // zeros; the text describes the two cases separately.
  d.push_back(
      Help("DIALOG_P", "Prize Table Help", 250, 86, 69,
           {Text(6, 3, 238, 18,
                 "The Prize for 2, 3, 4 and 5 Matches; 0 where the Game pays Nothing. Until it is "
                 "saved only Matches are shown."),
            Text(6, 23, 238, 27,
                 "Choose the Tier with 'Tier Up' and 'Tier Down', change it with the Buttons and "
                 "keep it with 'Save Prizes'."),
            Ok(105, 64)}));
  // Mouse and keyboard are named side by side for both selecting and saving, so a change to either
  // way of input belongs in this text too.
  d.push_back(
      Help("DIALOG_TE", "Enter a Ticket Help", 250, 95, 69,
           {Text(6, 3, 238, 27,
                 "Select 5 Numbers on the Grid with the Mouse, or move with the Arrows and press "
                 "Space. Enter or 'Save Ticket' keeps the Ticket."),
            Text(6, 32, 238, 27,
                 "Choose the First Draw, the Count of Draws and the Price with the Buttons. 'Pick "
                 "Avoiding Patterns' picks a Fair Random Ticket."),
            Ok(105, 73)}));
  // Six is the smallest pool with a choice to make: 5 numbers fill exactly one ticket, while 6
  // already allow 6 different ones. The promise is conditional: a "3 if 3" wheel says nothing
  // about a draw with only 2 numbers in the pool.
  d.push_back(Help(
      "DIALOG_W", "Wheels Help", 250, 104, 69,
      {Text(6, 3, 238, 18,
            "Choose 6 or more Numbers for your Pool on the Grid (Mouse, or Arrows and Space), "
            "the Prize and its 'If' with the Buttons, then 'Find Wheel'."),
       Text(6, 23, 238, 27,
            "A Wheel promises its Prize only when enough of the 5 drawn Numbers are in your "
            "Pool; the Figures say how often that happens and what Random Tickets would do."),
       Text(6, 52, 238, 27,
            "Every Wheel is checked against every Case before it is shown. 'Search Longer' looks "
            "for a smaller one and keeps the better."),
       Ok(105, 83)}));
  // For a fair draw of 5 out of 35 the mean sum is 5 x 18 = 90, and the mean count of low numbers
  // is 5 x 17 / 35, about 2.43. Holm's method multiplies the smallest of nine p values by 9, so
  // 0.02 becomes 0.18 and no longer hints at anything.
  d.push_back(Help(
      "DIALOG_D", "Draw Tests Help", 250, 125, 69,
      {Text(6, 3, 238, 27,
            "Nine Tests of the Draws themselves over the whole History: Repeats of the Draw 1 "
            "to 5 back, the mean Sum, the mean Count of odd and of low (1 to 17) Numbers."),
       Text(6, 32, 238, 27,
            "The Bars below show for each Number how far its Rate changed at some Draw; the "
            "Blue Line is what 95 of 100 Fair Histories stay under, all 35 Numbers together."),
       Text(6, 61, 238, 27,
            "With nine Tests, one often looks 'significant' by Chance alone: only 'after Holm' "
            "below 0.05 hints at more than Chance."),
       Ok(105, 103)}));
  // The caption keeps its trailing blank.
  d.push_back(DialogResource{
      "About",
      "About ",
      79,
      14,
      164,
      145,
      {DialogControl{K::CentredText, 102, "Veltora 'Pentivo' Lottery Analyzer", 12, 15, 139, 9},
       DialogControl{K::CentredText, 103, "for MS-Windows 3.0 and Up", 32, 64, 100, 10},
       DialogControl{K::Icon, -1, "QX", 74, 40, 16, 16}, Ok(62, 121),
       DialogControl{K::BlackFrame, -1, {}, 8, 8, 147, 106}}});
  // "About", the last entry, is also the only one whose texts have ids of their own, 102 and 103.
  // Its frame spans y 8 to 114 around the texts and the icon, and the button at 121 lies below it.
  return d;
}

}  // namespace

// The reference stays valid until the program ends, and since the table is const, pointers to its
// entries do too.
const std::vector<DialogResource>& AllDialogs() {
  // A local static is initialised on the first call, even with several threads calling at once,
  // and does not depend on the order in which other files' globals are set up.
  static const std::vector<DialogResource> dialogs = MakeDialogs();
  return dialogs;
}
