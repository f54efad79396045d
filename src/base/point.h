#pragma once

// A pixel position: plain data that analyses hand to the screens that draw them.
struct Point {
  int X = 0;
  int Y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};
