/*
 * Finds a picture by name, whatever its letter case, and returns a pointer to a single-colour
 * framebuffer built once and kept, or null for other names.
 */
#include <cctype>
#include <string>

#include "platform/window/bitmap_resource.h"

// Provisional plain pictures until the artwork lands.
const Framebuffer* FindBitmap(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static const Framebuffer title(286, 176, Rgb{0, 0, 127});
  static const Framebuffer icon(32, 32, Rgb{0, 0, 127});
  if (upper == "BITMAP_1") return &title;
  if (upper == "QX") return &icon;
  return nullptr;
}
