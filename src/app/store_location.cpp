/*
 * Works out where draws.sqlite lies, in a given folder or in Qt's per-user one, and vets output
 * paths against it.
 */
#include "app/store_location.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "shell/session.h"
#include "store/data_files.h"

std::filesystem::path UserStoreFile(const std::filesystem::path& dataFolder) {
  if (!dataFolder.empty()) {
    std::error_code ec;
    const std::filesystem::path whole = std::filesystem::absolute(dataFolder, ec);
    // If the path cannot be made absolute, the folder is used as it was given.
    return (ec ? dataFolder : whole) / "draws.sqlite";
  }
  // Qt builds AppDataLocation from the application name, so the name has to be right before the
  // lookup.
  if (QCoreApplication::applicationName() != QLatin1String(AppName))
    QCoreApplication::setApplicationName(QLatin1String(AppName));
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return std::filesystem::path(folder.toStdString()) / "draws.sqlite";
}

Result<std::filesystem::path> OutputPlace(const std::string& path,
                                          const std::filesystem::path& storeFile, bool follow) {
  Result<std::filesystem::path> place = CheckOutputTarget(path, storeFile, follow);
  if (!place) return Fail(place.Error() + "; nothing was written");
  return place;
}
