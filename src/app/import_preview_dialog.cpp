/*
 * Builds the dialog that shows what an import would do and notes the user's choice; it writes
 * nothing itself. The constructor lays out one of two bodies: counts, meaning and changed draws
 * for a good file, or the list of problems for a bad one. The same test then decides which buttons
 * can be used. The caller runs the dialog and reads Chosen() afterwards, which stays Cancel unless
 * one of the two import buttons was clicked.
 */
#include "app/import_preview_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The dialog's fixed width in pixels; its height is worked out from this at the end of the
// constructor.
constexpr int DialogWidth = 560;
constexpr int ListLines = 8;

// The layout hands the label to the dialog, which then owns and deletes it. The text doubles as
// the accessible name, and the object name lets the label be found from outside.
QLabel* AddLabel(QVBoxLayout& layout, const QString& name, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setAccessibleName(text);
  layout.addWidget(label);
  return label;
}

// A read-only list the user can scroll and select from (to copy a line of it).
void AddList(QVBoxLayout& layout, const QString& name, const QString& title,
             const std::vector<QString>& lines) {
  AddLabel(layout, name + QStringLiteral("-title"), title);
  auto* list = new QPlainTextEdit;
  list->setObjectName(name);
  list->setReadOnly(true);
  list->setLineWrapMode(QPlainTextEdit::NoWrap);
  list->setAccessibleName(title);
  QStringList text;
  for (const QString& line : lines) text << line;
  list->setPlainText(text.join(QLatin1Char('\n')));
  // Room for eight lines and a little for the frame: at a line spacing of 16 that is 16 * 8 + 10 =
  // 138 pixels. Longer lists scroll.
  list->setFixedHeight(list->fontMetrics().lineSpacing() * ListLines + 10);
  layout.addWidget(list);
}

// Lower case, for use inside a sentence: "1 draw", "12 draws".
QString DrawsText(int n) {
  return n == 1 ? QStringLiteral("1 draw") : QStringLiteral("%1 draws").arg(n);
}

QPushButton* AddButton(QHBoxLayout& row, const QString& name, const QString& text) {
  auto* button = new QPushButton(text);
  button->setObjectName(name);
  button->setAccessibleName(text);
  // Buttons in a QDialog are auto-default unless told otherwise, and one with the focus would then
  // take Enter. Off, Enter stays with the one default button set in the constructor.
  button->setAutoDefault(false);
  row.addWidget(button);
  return button;
}

// What the two buttons would do with this file, in the user's words.
QString WhatTheButtonsDo(const HistoryDiff& diff) {
  // The order of the tests carries the meaning: past this one something differs, past the next a
  // stored draw would change or go, and past the third there are new draws as well. With 3 added
  // and none changed or removed, the second case speaks of "the 3 draws" and does not mention
  // replacing, as that button is hidden then.
  if (diff.Empty())
    return QStringLiteral("The file holds your history and no more: there is nothing to add.");
  if (diff.Changed + diff.Removed == 0) {
    return QStringLiteral("\"Add New Draws\" adds the %1 after your last draw.")
        .arg(DrawsText(diff.Added));
  }
  if (diff.Added == 0) {
    return QStringLiteral(
        "The file has no draws after your last one, so there is nothing to add. "
        "\"Replace History\" makes the file your history; the history you have now is "
        "kept in a backup first.");
  }
  return QStringLiteral(
             "\"Add New Draws\" keeps your draws as they are and adds the %1 after them. "
             "\"Replace History\" makes the file your history. Either way the history you "
             "have now is kept in a backup first.")
      .arg(DrawsText(diff.Added));
}

}  // namespace

std::vector<QString> ChangedDrawLines(const HistoryDiff& diff, std::size_t shown) {
  std::vector<QString> lines;
  for (const DrawChange& change : diff.Changes) {
    // A change without an old draw is an added one and has no place in this list. Once `shown`
    // lines are there the rest are skipped and only counted below.
    if (!change.Old || lines.size() == shown) continue;
    const std::string text = DrawChangeText(change);
    lines.push_back(QString::fromStdString(text));
  }
  // Counted from the totals, not from the loop: 12 changed and 3 removed with 10 shown give 10
  // lines and "... and 5 more". The cast keeps the subtraction signed, so a result of zero or less
  // simply adds no line.
  const int more = diff.Changed + diff.Removed - static_cast<int>(lines.size());
  if (more > 0) lines.push_back(QStringLiteral("... and %1 more").arg(more));
  return lines;
}

ImportPreviewDialog::ImportPreviewDialog(QWidget* parent, const QString& file,
                                         const CsvCheck& check, const ImportPreview* preview)
    : QDialog(parent) {
  setObjectName(QStringLiteral("import-preview"));
  // The title takes only the part after the last slash, "draws.csv" of "/tmp/draws.csv"; the label
  // below has the whole path.
  setWindowTitle(QStringLiteral("Import Draws - ") + file.section(QLatin1Char('/'), -1));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  AddLabel(*layout, QStringLiteral("import-file"), QStringLiteral("File: ") + file);

  // Everything below that reads `preview` first tests this, as the pointer may be null.
  const bool good = check.Problems.empty() && preview != nullptr;
  if (good) {
    const HistoryDiff& diff = preview->Diff;
    AddLabel(*layout, QStringLiteral("import-counts"),
             QStringLiteral("The file holds %1. Compared with your history, %2 would be added, "
                            "%3 changed and %4 removed.")
                 .arg(DrawsText(static_cast<int>(preview->Rows.size())))
                 .arg(DrawsText(diff.Added))
                 .arg(diff.Changed)
                 .arg(diff.Removed));
    AddLabel(*layout, QStringLiteral("import-meaning"), WhatTheButtonsDo(diff));
    if (diff.Changed + diff.Removed > 0) {
      AddList(*layout, QStringLiteral("import-changes"),
              QStringLiteral("Draws the file has otherwise (yours -> the file's):"),
              ChangedDrawLines(diff, ChangesShown));
    }
  } else {
    AddLabel(*layout, QStringLiteral("import-counts"),
             QStringLiteral("The file cannot be imported: every line must be good, and these "
                            "are not. Nothing was changed."));
    std::vector<QString> lines;
    for (const std::string& problem : check.Problems)
      lines.push_back(QString::fromStdString(problem));
    // The check stopped listing at its limit, so the user is told that the list is not complete.
    if (check.More) lines.push_back(QStringLiteral("... and more problems after these"));
    AddList(*layout, QStringLiteral("import-problems"), QStringLiteral("Problems of the file:"),
            lines);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* add =
      AddButton(*buttons, QStringLiteral("import-add"), QStringLiteral("Add New Draws"));
  QPushButton* replace =
      AddButton(*buttons, QStringLiteral("import-replace"), QStringLiteral("Replace History"));
  QPushButton* cancel =
      AddButton(*buttons, QStringLiteral("import-cancel"), QStringLiteral("Cancel"));
  layout->addLayout(buttons);

  // `good` stands first so that a null preview is never read. With 5 added and nothing changed or
  // removed, the user can add but does not see "Replace History"; with only changes it is the
  // other way round, the add button being shown but gray.
  add->setEnabled(good && preview->Diff.Added > 0);
  replace->setVisible(good && preview->Diff.Changed + preview->Diff.Removed > 0);
  // Enter takes "Add New Draws"; where there is nothing to add it does nothing rather
  // than anything else.
  add->setDefault(true);
  connect(add, &QPushButton::clicked, this, [this] {
    // Set before accept(), which ends exec() and lets the caller read the choice.
    chosen_ = Choice::AddNew;
    accept();
  });
  connect(replace, &QPushButton::clicked, this, [this] {
    chosen_ = Choice::Replace;
    accept();
  });
  // Leaves chosen_ at its starting value, Cancel, as Escape and closing the window do.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  (add->isEnabled() ? add : cancel)->setFocus();
  // The wrapped texts take their height from the width, which a plain size hint does
  // not know: the dialog is as high as they are at its width.
  const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(DialogWidth)
                                                 : layout->totalSizeHint().height();
  // Fixed, because another width would wrap the texts differently and the height would no longer
  // fit.
  setFixedSize(DialogWidth, height);
}
