#pragma once

#include <string>
#include <string_view>

// The words of the warnings about the user's file of draws, kept together so that they
// read alike: a first sentence says what went wrong and where, a second what it means
// for the draws and what the user can do. `reason` is a clause in plain words ("the
// disk is full"); these add no brackets around it, so no message nests them.

// At start-up: the file exists but cannot be used.
std::string UnusableStoreMessage(std::string_view file, std::string_view reason);

// A draw is in the history of this run but could not be written to the file.
std::string UnsavedDrawMessage(std::string_view reason);

// The history holds `capacity` draws and cannot take another.
std::string HistoryFullMessage(int capacity);
