/*
 * Opens help and About dialogs from their menu items and compares them with their DialogResource:
 * name, caption, owner, flags, size, place and controls. A modal dialog holds the caller until it
 * ends, so a callback armed before the item is triggered copies the dialog's state into a Seen,
 * ends the dialog and queues a cleanup in case it stays up. The checks then run on that copy,
 * after the dialog is gone. A second test clicks on the window beneath an open dialog and expects
 * no effect until the dialog has ended.
 */
#include <QDialog>
#include <QPointer>
#include <string>
#include <vector>

#include "app/program_screens.h"
#include "chance/chance_commands.h"
#include "gui_fixture.h"
#include "platform/window/dialog_layout.h"
#include "platform/window/dialog_resource.h"
#include "shell/selectors.h"
#include "support/live_session.h"

namespace {

// One help or About item: how its window is reached from the main window, which
// dialog it shows.
struct HelpItemCase {
  const char* Where;
  // Order matters: each click goes to the window that is on top by then, so the second id is
  // looked for in the window the first one opened.
  std::vector<int> Clicks;  // buttons clicked from the main window on, one per level
  // Expected once the clicks are done, and again after the dialog has ended.
  Screen State;
  int Command;
  // Key for FindDialog; the widget's object name is this with "dialog-" in front, so "DIALOG_1"
  // shows up as "dialog-DIALOG_1".
  const char* Dialog;
};

// One command can stand in two rows, as HelpFrequency does for "main" and "frequency": the action
// is looked up in the window reached, so these are two separate menu items that lead to the same
// dialog.
const std::vector<HelpItemCase>& HelpItems() {
  static const std::vector<HelpItemCase> cases = {
      // The main menu's About and Help popups.
      {"main", {}, Screen::Main, Cmd::About, "About"},
      {"main", {}, Screen::Main, Cmd::HelpFrequency, "DIALOG_1"},
      {"main", {}, Screen::Main, Cmd::HelpRegression, "DIALOG_2"},
      {"main", {}, Screen::Main, Cmd::HelpConjunction, "DIALOG_3"},
      {"main", {}, Screen::Main, Cmd::HelpOverdue, "DIALOG_4"},
      {"main", {}, Screen::Main, Cmd::HelpFrequencyChart, "DIALOG_5"},
      {"main", {}, Screen::Main, Cmd::HelpPatterns, "DIALOG_6"},
      {"main", {}, Screen::Main, Cmd::HelpEnterData, "DIALOG_7"},
      {"main", {}, Screen::Main, Cmd::HelpArchives, "DIALOG_8"},
      {"main", {}, Screen::Main, Cmd::HelpSkipping, "DIALOG_9"},
      {"main", {}, Screen::Main, Cmd::HelpRandom, "DIALOG_0"},
      {"main", {}, Screen::Main, ChanceCmd::HelpChance, "DIALOG_C"},
      {"main", {}, Screen::Main, ChanceCmd::HelpBacktest, "DIALOG_B"},
      // Each screen's own Help item.
      {"frequency", {Cmd::OpenFrequency}, Screen::Frequency, Cmd::HelpFrequency, "DIALOG_1"},
      {"regression", {Cmd::OpenRegression}, Screen::Regression, Cmd::HelpRegression, "DIALOG_2"},
      {"conjunction",
       {Cmd::OpenConjunction},
       Screen::Conjunction,
       Cmd::HelpConjunction,
       "DIALOG_3"},
      {"overdue", {Cmd::OpenOverdue}, Screen::Overdue, Cmd::HelpOverdue, "DIALOG_4"},
      {"chart date", {Cmd::OpenChartDate}, Screen::ChartDate, Cmd::HelpChartDate, "DIALOG_5a"},
      {"patterns", {Cmd::OpenPatterns}, Screen::Patterns, Cmd::HelpPatterns, "DIALOG_6"},
      {"entry date", {Cmd::OpenEntryDate}, Screen::EntryDate, Cmd::HelpEntryDate, "DIALOG_7a"},
      {"trend date", {Cmd::OpenTrendDate}, Screen::TrendDate, Cmd::HelpTrendDate, "DIALOG_8a"},
      {"skipping", {Cmd::OpenSkipping}, Screen::Skipping, Cmd::HelpSkipping, "DIALOG_9"},
      {"random", {Cmd::OpenRandom}, Screen::Random, Cmd::HelpRandom, "DIALOG_0"},
      {"frequency chart",
       {Cmd::OpenChartDate, Cmd::OpenSecondLevel},
       Screen::FrequencyChart,
       Cmd::HelpChart,
       "DIALOG_5b"},
      {"trend graph",
       {Cmd::OpenTrendDate, Cmd::OpenSecondLevel},
       Screen::TrendGraph,
       Cmd::HelpTrend,
       "DIALOG_8b"},
      {"data entry",
       {Cmd::OpenEntryDate, Cmd::OpenSecondLevel},
       Screen::DataEntry,
       Cmd::HelpEntry,
       "DIALOG_7b"},
  };
  return cases;
}

enum class Ending { OkButton, EscapeKey, CloseButton };

const char* Name(Ending e) {
  switch (e) {
    case Ending::OkButton:
      return "OK";
    case Ending::EscapeKey:
      return "Esc";
    case Ending::CloseButton:
      return "close button";
  }
  return "";
}

// What the test saw of the modal dialog while it was open.
struct Seen {
  // Stays false when nothing modal came up or when the modal widget is not a QDialog; the other
  // members then hold their defaults and mean nothing.
  bool Came = false;
  std::string ObjectName;
  std::string Title;
  // Only compared with the frame, never followed.
  QWidget* Parent = nullptr;
  Qt::WindowModality Modality = Qt::NonModal;
  Qt::WindowFlags Flags;
  QSize Size;
  QPoint Position;
  std::vector<std::string> Texts;
  std::vector<QRect> TextGeometry;
  QRect OkGeometry;
  bool HasOk = false;
};

// Copies values out, because the dialog may be destroyed by the time the test compares them. A
// null `modal` is allowed: qobject_cast gives null for it and an empty Seen comes back.
Seen Look(QWidget* modal) {
  Seen s;
  auto* dialog = qobject_cast<QDialog*>(modal);
  if (dialog == nullptr) return s;
  s.Came = true;
  s.ObjectName = dialog->objectName().toStdString();
  s.Title = dialog->windowTitle().toStdString();
  s.Parent = dialog->parentWidget();
  s.Modality = dialog->windowModality();
  s.Flags = dialog->windowFlags();
  s.Size = dialog->size();
  s.Position = dialog->pos();
  // Only direct children count, in the order findChildren returns them; the test compares them
  // with the resource's controls position by position, so this order matters.
  for (QWidget* t :
       dialog->findChildren<QWidget*>(QStringLiteral("dialog-text"), Qt::FindDirectChildrenOnly)) {
    s.Texts.push_back(t->accessibleName().toStdString());
    s.TextGeometry.push_back(t->geometry());
  }
  if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("button-1"))) {
    // A button with the right object name but another text leaves HasOk false, while its geometry
    // is still recorded.
    s.HasOk = ok->text() == "OK";
    s.OkGeometry = ok->geometry();
  }
  return s;
}

// Ends the dialog by one of the three ways a user has. If the OK button is not found nothing
// happens here, and the dialog is left to CloseLeftovers, which reports it.
void End(QWidget* modal, Ending how) {
  switch (how) {
    case Ending::OkButton:
      if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("button-1")))
        QTest::mouseClick(ok, Qt::LeftButton);
      break;
    case Ending::EscapeKey:
      QTest::keyClick(modal, Qt::Key_Escape);
      break;
    case Ending::CloseButton:
      modal->close();
      break;
  }
}

// Called after the test's own ending: whatever is still modal then is closed, so a
// failing ending cannot leave the test waiting in the dialog's loop; `needed` tells.
void CloseLeftovers(bool* needed) {
  // Runs from the event loop, after End has returned. If the dialog is gone by then, `*needed` is
  // left untouched; the bool must therefore live until the events have been processed.
  QTimer::singleShot(0, [needed] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      *needed = true;
      d->reject();
    }
  });
}

// Rect holds edges while QRect takes a width and height: Left 10 and Right 50 become x 10, width
// 40.
QRect PixelGeometry(const DialogControl& c) {
  const Rect r = DialogLayout::PixelRect(c);
  return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

class HelpDialogGui : public ProgramTest {
 protected:
  TMainWindow* Reach(const HelpItemCase& c) {
    for (int id : c.Clicks) Click(Live().TopWindow(), id);
    // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_EQ(Live().State(), c.State);
    return Live().TopWindow();
  }

  // Chooses the item as the user does and ends the dialog `how`; returns what was seen.
  Seen Choose(TMainWindow* w, int command, Ending how) {
    QAction* action = Action(w, command);
    EXPECT_NE(action, nullptr) << "no action-" << command;
    if (action == nullptr) return {};
    EXPECT_TRUE(action->isEnabled());
    Seen seen;
    bool leftOpen = false;
    // Armed before trigger(), which may not return until the dialog has ended. The callback writes
    // to locals of this method, so the events are settled before they go out of scope.
    WhenModalAppears([&seen, &leftOpen, how](QWidget* modal) {
      seen = Look(modal);
      if (modal != nullptr) {
        End(modal, how);
        CloseLeftovers(&leftOpen);
      }
    });
    action->trigger();
    SettleEvents();
    EXPECT_FALSE(leftOpen) << "the dialog did not end by " << Name(how);
    return seen;
  }
};

TEST_F(HelpDialogGui, EveryItemShowsItsDialogOverItsWindowUntilItEnds) {
  // Three endings times 26 items: 78 runs, each from a freshly started session.
  for (Ending how : {Ending::OkButton, Ending::EscapeKey, Ending::CloseButton}) {
    for (const HelpItemCase& c : HelpItems()) {
      SCOPED_TRACE(std::string(c.Where) + ", item " + std::to_string(c.Command) + ", ended by " +
                   Name(how));
      TMainWindow* w = Reach(c);
      ASSERT_NE(w, nullptr);
      QWidget* frame = FrameOf(w);
      const DialogResource* d = FindDialog(c.Dialog);
      ASSERT_NE(d, nullptr);

      const Seen seen = Choose(w, c.Command, how);

      // Without a dialog the remaining members are only defaults, and comparing them would bury
      // the real failure under a dozen others.
      ASSERT_TRUE(seen.Came) << "no dialog came up";
      EXPECT_EQ(seen.ObjectName, "dialog-" + std::string(c.Dialog));
      EXPECT_EQ(seen.Title, d->Caption);
      EXPECT_EQ(seen.Parent, frame) << "the dialog belongs to the window whose menu opened it";
      // Window modal and application modal both pass; the second test checks what the modality has
      // to achieve.
      EXPECT_NE(seen.Modality, Qt::NonModal);
      // Caption and system menu with its close button; no minimize or maximize.
      EXPECT_TRUE(seen.Flags.testFlag(Qt::WindowTitleHint));
      EXPECT_TRUE(seen.Flags.testFlag(Qt::WindowSystemMenuHint));
      EXPECT_TRUE(seen.Flags.testFlag(Qt::WindowCloseButtonHint));
      EXPECT_FALSE(seen.Flags.testFlag(Qt::WindowMinimizeButtonHint));
      EXPECT_FALSE(seen.Flags.testFlag(Qt::WindowMaximizeButtonHint));
      // Resource units are doubled into pixels: a Width of 150 gives a dialog 300 pixels wide.
      EXPECT_EQ(seen.Size, QSize(d->Width * 2, d->Height * 2));
      // The resource's X and Y count from the frame's own top left corner, hence the mapping to
      // screen coordinates.
      EXPECT_EQ(seen.Position, frame->mapToGlobal(QPoint(d->X * 2, d->Y * 2)));
      std::vector<std::string> texts;
      std::vector<QRect> rects;
      QRect ok;
      for (const DialogControl& control : d->Controls) {
        // Filled from the resource's button control; without one `ok` stays a null QRect.
        if (control.Type == DialogControl::Kind::Button) ok = PixelGeometry(control);
        if (control.Type != DialogControl::Kind::Text &&
            control.Type != DialogControl::Kind::CentredText)
          continue;
        texts.emplace_back(control.Text);
        rects.push_back(PixelGeometry(control));
      }
      EXPECT_EQ(seen.Texts, texts) << "every text, in control order, as accessible name";
      EXPECT_EQ(seen.TextGeometry, rects);
      EXPECT_TRUE(seen.HasOk);
      EXPECT_EQ(seen.OkGeometry, ok);

      // Ended: nothing modal is left, and the window it came from is as it was.
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
      EXPECT_EQ(Live().State(), c.State);
      EXPECT_EQ(Live().TopWindow(), w);
      EXPECT_FALSE(system_.QuitRequested());

      // Starts anew, so that the next item's clicks begin at the main window whatever screen this
      // one had opened.
      Live().Shutdown();
      SettleEvents();
      ASSERT_TRUE(Live().Start(ProgramScreens()).Ok());
      SettleEvents();
    }
  }
}

// A click that the window system delivers to `frame` at the centre of `widget`.
void ClickThroughWindowSystem(QWidget* frame, QWidget* widget) {
  // The window takes positions in its own coordinates. A button of 80 by 20 placed at (100, 40) in
  // the frame has its centre at (39, 9), which maps to (139, 49).
  const QPoint at = widget->mapTo(frame, widget->rect().center());
  // Sent to the QWindow so that Qt's modal blocking gets its say; an event handed straight to the
  // widget could pass it by. The frame needs a native window, or windowHandle() is null.
  QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  // Delivers the click before returning, so the caller can read its effect at once.
  QApplication::processEvents();
}

TEST_F(HelpDialogGui, TheOpenerTakesNoInputWhileItsDialogIsOpen) {
  TMainWindow* main = Live().MainWindow();
  bool leftOpen = false;
  // Deliberately not Main: if the callback never runs, the check for Main below fails instead of
  // passing by chance.
  Screen stateWhileOpen = Screen::Random;
  WhenModalAppears([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    ClickThroughWindowSystem(MainFrame(), Button(main, Cmd::OpenFrequency));
    stateWhileOpen = Live().State();
    End(modal, Ending::OkButton);
    CloseLeftovers(&leftOpen);
  });
  Action(main, Cmd::HelpFrequency)->trigger();
  SettleEvents();
  EXPECT_EQ(stateWhileOpen, Screen::Main) << "the main window's button acted under its dialog";
  EXPECT_FALSE(leftOpen);
  // Also catches a click that was held back and acted only after the dialog had closed.
  EXPECT_EQ(Live().Windows().size(), 1u);

  // And the same for a screen's dialog: neither the screen nor the main window beneath.
  Click(main, Cmd::OpenRegression);
  ASSERT_EQ(Live().State(), Screen::Regression);
  TMainWindow* screen = Live().TopWindow();
  // Remembered so that the blocked click and the later working one are judged against the same
  // value.
  const int number = Live().Chosen.TestedNumber;
  WhenModalAppears([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    ClickThroughWindowSystem(TopFrame(), Button(screen, Cmd::NumberUp));  // "Number UP"
    End(modal, Ending::EscapeKey);
    CloseLeftovers(&leftOpen);
  });
  Action(screen, Cmd::HelpRegression)->trigger();
  SettleEvents();
  EXPECT_EQ(Live().Chosen.TestedNumber, number) << "the screen's button acted under its dialog";
  EXPECT_FALSE(leftOpen);

  // Once the dialog has ended, the same click acts.
  ClickThroughWindowSystem(TopFrame(), Button(screen, Cmd::NumberUp));
  SettleEvents();
  EXPECT_NE(Live().Chosen.TestedNumber, number) << "the click does not reach the button at all";
}

}  // namespace
