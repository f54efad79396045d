/*
 * Lists the stored backups and puts a chosen one back after a confirmation. The constructor
 * reverses the entries, fills the list and wires its signals; from then on a row number in the
 * list is also the index into backups_, which both the button's state and RestoreChosen rely on.
 * The dialog closes as accepted only once the restore callback has returned an empty string.
 */
#include "app/backups_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "store/store_backups.h"

// Contents holds either the backup's summary or the reason it could not be read, so it is tested
// before Draws and LastDate are used.
std::string BackupLine(const BackupEntry& entry) {
  if (!entry.Contents) return entry.Name + "   cannot be read (" + entry.Contents.Error() + ")";
  return entry.Name + "   " + std::to_string(entry.Contents->Draws) + " draws, the last of " +
         entry.Contents->LastDate;
}

BackupsDialog::BackupsDialog(QWidget* parent, std::vector<BackupEntry> backups, Restorer restore)
    : QDialog(parent), backups_(std::move(backups)), restore_(std::move(restore)) {
  setObjectName(QStringLiteral("backups"));
  setWindowTitle(QStringLiteral("Backups of Your Draws"));
  setModal(true);
  std::reverse(backups_.begin(), backups_.end());  // newest first: the likeliest choice
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(
      backups_.empty()
          ? QStringLiteral("There are no backups yet: one is made before every import, "
                           "restore and undo.")
          : QStringLiteral("A copy of your history is made before every import, restore and "
                           "undo (the newest %1 are kept), newest first:")
                .arg(BackupsKept));
  intro->setObjectName(QStringLiteral("backups-intro"));
  intro->setWordWrap(true);
  layout->addWidget(intro);
  list_ = new QListWidget;
  list_->setObjectName(QStringLiteral("backup-list"));
  list_->setAccessibleName(QStringLiteral("Backups"));
  for (const BackupEntry& entry : backups_)
    list_->addItem(QString::fromStdString(BackupLine(entry)));
  layout->addWidget(list_);

  auto* row = new QHBoxLayout;
  row->addStretch();
  restoreButton_ = new QPushButton(QStringLiteral("Restore"));
  restoreButton_->setObjectName(QStringLiteral("backup-restore"));
  auto* close = new QPushButton(QStringLiteral("Close"));
  close->setObjectName(QStringLiteral("backup-close"));
  row->addWidget(restoreButton_);
  row->addWidget(close);
  layout->addLayout(row);

  // currentRow is -1 while no row is chosen, hence the test before it is used as an index. An
  // unreadable backup can be selected but leaves the button disabled.
  auto choosable = [this] {
    const int at = list_->currentRow();
    restoreButton_->setEnabled(at >= 0 && backups_[static_cast<std::size_t>(at)].Contents.Ok());
  };
  connect(list_, &QListWidget::currentRowChanged, this, choosable);
  connect(restoreButton_, &QPushButton::clicked, this, [this] { RestoreChosen(); });
  // Activating a row, for instance by a double click, does not go through the button, so the
  // button's state is checked here.
  connect(list_, &QListWidget::itemActivated, this, [this] {
    if (restoreButton_->isEnabled()) RestoreChosen();
  });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  if (!backups_.empty()) list_->setCurrentRow(0);
  // An empty list signals no row change, so this direct call is what disables the button then.
  choosable();
  resize(560, 320);
}

void BackupsDialog::RestoreChosen() {
  const int at = list_->currentRow();
  if (at < 0 || !backups_[static_cast<std::size_t>(at)].Contents) return;
  const BackupEntry& entry = backups_[static_cast<std::size_t>(at)];
  QMessageBox ask(QMessageBox::Question, QStringLiteral("Restore a Backup"),
                  QStringLiteral("Make %1 (%2 draws, the last of %3) your history?\n\nThe history "
                                 "you have now is kept in a new backup first, and \"Undo Last "
                                 "Change\" takes the restore back.")
                      .arg(QString::fromStdString(entry.Name))
                      .arg(entry.Contents->Draws)
                      .arg(QString::fromStdString(entry.Contents->LastDate)),
                  QMessageBox::NoButton, this);
  ask.setObjectName(QStringLiteral("restore-question"));
  QPushButton* yes = ask.addButton(QStringLiteral("Restore"), QMessageBox::AcceptRole);
  QPushButton* no = ask.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
  yes->setObjectName(QStringLiteral("restore-yes"));
  no->setObjectName(QStringLiteral("restore-no"));
  // Cancel is the default, so pressing Enter straight away changes nothing.
  ask.setDefaultButton(no);
  ask.exec();
  // Dismissing the question with Escape also ends here, with the list still open.
  if (ask.clickedButton() != yes) return;
  const std::string problem = restore_(entry.Name);
  // After a failure the dialog stays open so that another backup can be tried.
  if (!problem.empty()) {
    QMessageBox failed(QMessageBox::Warning, QStringLiteral("Restore a Backup"),
                       QString::fromStdString(problem), QMessageBox::Ok, this);
    failed.setObjectName(QStringLiteral("message"));
    failed.exec();
    return;
  }
  accept();
}
