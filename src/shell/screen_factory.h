/*
 * Lets a caller build a screen by number without including its class: the makers give back the
 * base type TMainWindow, and MakeScreen picks among them. Ownership passes to the caller through
 * the unique_ptr, while `parent` is a plain pointer. The trailing numbers are the values of Screen
 * and the case labels in MakeScreen, so the three must agree.
 */
#pragma once

#include <memory>

#include "shell/main_window.h"

// One maker per screen type; each lives beside its screen.
std::unique_ptr<TMainWindow> MakeFrequencyScreen(TMainWindow* parent);       // 1
std::unique_ptr<TMainWindow> MakeRegressionScreen(TMainWindow* parent);      // 2
std::unique_ptr<TMainWindow> MakeConjunctionScreen(TMainWindow* parent);     // 3
std::unique_ptr<TMainWindow> MakeOverdueScreen(TMainWindow* parent);         // 4
std::unique_ptr<TMainWindow> MakeChartDateScreen(TMainWindow* parent);       // 5
std::unique_ptr<TMainWindow> MakePatternsScreen(TMainWindow* parent);        // 6
std::unique_ptr<TMainWindow> MakeEntryDateScreen(TMainWindow* parent);       // 7
std::unique_ptr<TMainWindow> MakeTrendDateScreen(TMainWindow* parent);       // 8
std::unique_ptr<TMainWindow> MakeSkippingScreen(TMainWindow* parent);        // 9
std::unique_ptr<TMainWindow> MakeRandomScreen(TMainWindow* parent);          // 10
// Screens 11 to 13 are opened from a date-selection screen, so `parent` is that screen here.
std::unique_ptr<TMainWindow> MakeFrequencyChartScreen(TMainWindow* parent);  // 11
std::unique_ptr<TMainWindow> MakeTrendGraphScreen(TMainWindow* parent);      // 12
std::unique_ptr<TMainWindow> MakeDataEntryScreen(TMainWindow* parent);       // 13
std::unique_ptr<TMainWindow> MakeChanceScreen(TMainWindow* parent);          // 14
std::unique_ptr<TMainWindow> MakeBacktestScreen(TMainWindow* parent);        // 15

// The maker for ScreenState `state` (1..15).
std::unique_ptr<TMainWindow> MakeScreen(int state, TMainWindow* parent);
