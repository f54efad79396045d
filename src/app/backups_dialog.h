#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "store/data_operations.h"

class QListWidget;
class QPushButton;

// The backups of the history, newest first, each with its draw count and the date of
// its last draw. "Restore" asks first, then hands the chosen backup's name to
// `restore`, whose answer (empty: done, else why not) the dialog shows.
class BackupsDialog : public QDialog {
 public:
  using Restorer = std::function<std::string(const std::string& name)>;
  BackupsDialog(QWidget* parent, std::vector<BackupEntry> backups, Restorer restore);

 private:
  void RestoreChosen();

  std::vector<BackupEntry> backups_;  // in the list's order
  Restorer restore_;
  QListWidget* list_ = nullptr;
  QPushButton* restoreButton_ = nullptr;
};

// "draws-20270102T224501Z.sqlite   820 draws, the last of 1997-05-02".
std::string BackupLine(const BackupEntry& entry);
