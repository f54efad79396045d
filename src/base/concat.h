#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Joins texts into one string, sized once. Also the form to use where a text starts
// with a literal: GCC 12 at -O3 reports a false -Wrestrict overlap for
// "literal" + std::string(...), which a build with warnings as errors cannot pass.
inline std::string Concat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  for (std::string_view part : parts) text.append(part);
  return text;
}
