#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "store/csv_history.h"
#include "store/data_operations.h"

class QPushButton;

// What an import of a file would do, shown before anything is written: the draws it
// would add, change and remove, the first changed draws with their old and new
// numbers, and every problem of the file by line. The user chooses "Add New Draws"
// (the default: the stored draws stay, the file's later ones are added), "Replace
// History" (offered only when a stored draw would change or go) or "Cancel". A file
// with problems can only be cancelled.
class ImportPreviewDialog : public QDialog {
 public:
  enum class Choice { Cancel, AddNew, Replace };

  // `preview` is null when the file has problems (`check.Problems` not empty).
  ImportPreviewDialog(QWidget* parent, const QString& file, const CsvCheck& check,
                      const ImportPreview* preview);

  Choice Chosen() const { return chosen_; }

  // The draws shown with their old and new numbers; the rest are counted.
  static constexpr std::size_t ChangesShown = 10;

 private:
  Choice chosen_ = Choice::Cancel;
};

// The lines of the changes list: the first changed or removed draws, then how many
// more there are.
std::vector<QString> ChangedDrawLines(const HistoryDiff& diff, std::size_t shown);
