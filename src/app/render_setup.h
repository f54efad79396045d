#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/raster/framebuffer.h"

class HeadlessWindowSystem;
class Session;

// What the headless renderer is asked to draw: one screen in one state, reached by the
// same commands a user would give. Qt-free; the renderer's main() only parses the
// command line into this, loads the history and writes the picture.

struct RenderRequest {
  std::string Screen;  // a renderer name of the table of screens, "main" or "dialog"
  std::string Dialog;  // the dialog resource for "dialog"
  std::optional<int> Number;
  std::optional<int> Span;
  std::optional<int> Draw;
  std::optional<std::uint64_t> Seed;
  std::string Rule;  // a rule's name, "most-52"; empty: the first
  std::string Page;  // "counts" or "gaps"; empty: the first
  std::string Out;
  bool Follow = false;  // --out may be a symbolic link, and what it points to is written
  bool Help = false;
  bool Version = false;
};

// Parses the arguments after the program name. Fails with the reason (an unknown
// option, a missing or malformed value, no --out); checks that need the history (the
// range of --draw) wait for RenderScreen.
Result<RenderRequest> ParseRenderArgs(std::span<const std::string_view> args);

// The usage text of --help: the screens and the options.
std::string RenderUsage();

// Opens the requested screen on `system` (`session` must be started on it, with the
// history loaded) and paints it whole. Gives the screen's pixels, or fails with the
// reason (an unknown screen, an option the screen does not take, a value out of its
// range).
Result<const Framebuffer*> RenderScreen(const RenderRequest& request, Session& session,
                                        HeadlessWindowSystem& system);
