#include "store/file_owner.h"

#include <sys/stat.h>
#include <unistd.h>

void MatchFolderOwner(const std::filesystem::path& path) {
  if (::geteuid() != 0) return;
  const std::filesystem::path folder =
      path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || st.st_uid == 0) return;
  // Best effort: a file left to root is reported by the user's next run, by owner.
  static_cast<void>(::lchown(path.c_str(), st.st_uid, st.st_gid));
}
