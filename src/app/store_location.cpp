#include "app/store_location.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "shell/session.h"
#include "store/data_files.h"

namespace {

// The folder --data-dir named; empty for the user's own. Written once, before the
// store is opened, and read by every later look-up.
std::filesystem::path& ChosenFolder() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

void UseDataFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  // Absolute: the lock and the backups name the folder, whatever the working folder.
  const std::filesystem::path whole =
      folder.empty() ? folder : std::filesystem::absolute(folder, ec);
  ChosenFolder() = ec ? folder : whole;
}

bool DataFolderChosen() {
  return !ChosenFolder().empty();
}

std::filesystem::path UserStoreFile() {
  if (!ChosenFolder().empty()) return ChosenFolder() / "draws.sqlite";
  if (QCoreApplication::applicationName() != QLatin1String(AppName))
    QCoreApplication::setApplicationName(QLatin1String(AppName));
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return std::filesystem::path(folder.toStdString()) / "draws.sqlite";
}

Result<std::filesystem::path> OutputPlace(const std::string& path, bool follow) {
  Result<std::filesystem::path> place = CheckOutputTarget(path, UserStoreFile(), follow);
  if (!place) return Fail(place.Error() + "; nothing was written");
  return place;
}
