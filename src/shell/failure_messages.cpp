#include "shell/failure_messages.h"

#include <string>

#include "base/concat.h"

namespace {

// "19,055": the way a user reads a count of draws.
std::string WithThousands(int value) {
  std::string digits = std::to_string(value);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
    digits.insert(static_cast<std::size_t>(i), 1, ',');
  return digits;
}

// A reason ends the sentence it is put in; its own full stop would double it.
std::string_view Clause(std::string_view reason) {
  while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ')) reason.remove_suffix(1);
  return reason;
}

// What each message goes on to say after its reason.
constexpr std::string_view UnusableStoreNext =
    ". The program runs on the delivered history and leaves that file as it is; to use your "
    "draws again, put a good copy in its place, or move it away and import them with "
    "pentivo-data.";
constexpr std::string_view UnsavedDrawNext =
    ". It stays in the history only until the program ends; once that is mended, enter the "
    "draw again to keep it.";
constexpr std::string_view HistoryFullNext =
    " draws, the most this program can keep. The draws already entered can still be "
    "corrected.";

}  // namespace

std::string UnusableStoreMessage(std::string_view file, std::string_view reason) {
  return Concat({"The file of your draws, ", file, ", cannot be used because ", Clause(reason),
                 UnusableStoreNext});
}

std::string UnsavedDrawMessage(std::string_view reason) {
  return Concat({"The draw could not be saved because ", Clause(reason), UnsavedDrawNext});
}

std::string HistoryFullMessage(int capacity) {
  return Concat({"The new draw was not stored because the history is full with ",
                 WithThousands(capacity), HistoryFullNext});
}
