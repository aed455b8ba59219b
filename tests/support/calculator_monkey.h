// A randomized user for calculator screens: long seeded sequences of keys and clicks (digits,
// point, Enter, Esc, "+", "=", Home, Delete, Backspace, the screen's function keys, clicks on
// entry fields, kind and list buttons, grid selections), message boxes answered, and the frame's
// invariants checked after every step. planFor builds the frame's part of a plan from the screen's
// parameters; a screen's test adds its own keys, clicks and weights.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <random>

#include "support/ui_fixture.h"

namespace frames {
class CalculatorScreen;
}

struct MonkeyPlan {
  QString form;            // the calculator window
  QStringList keys;        // key names as UiTest::key takes them ("F5", "Escape", ...)
  QStringList characters;  // characters typed (digits, ".", "+", "=")
  QStringList clicks;      // controls clicked (entry labels, kind and list buttons, keypad)
  QString grid;            // the record grid, selected with the mouse
  QStringList afterSelection;  // buttons that act on a selection, often clicked right after one
  unsigned seed = 1;
  int steps = 1000;
  // A screen's own action on its other windows, taken on about one step in four when set; returns
  // what it did. Host events it may raise besides message boxes and beeps start with one of
  // `otherEvents`.
  std::function<QString(std::mt19937&)> ownAction;
  QStringList otherEvents;
  // Checks of the screen's own, after the frame's.
  std::function<void(frames::CalculatorScreen*)> extraInvariants;
};

// The frame's part of a plan for `screen`: the keypad's characters, "+" and a character no field
// takes; the keypad's keys, Esc, Tab, the record list's keys and the screen's key table; clicks on
// the entry labels, the keypad, the kind buttons and the record list's buttons; the record grid,
// with its delete and detail buttons after a selection.
MonkeyPlan planFor(const frames::CalculatorScreen& screen);

class CalculatorMonkey : public UiTest {
 protected:
  // Opens nothing: the test shows plan.form first. Fails the test at the first broken invariant
  // and reports the step and the actions that led there.
  void runMonkey(const MonkeyPlan& plan);

  // The frame's invariants: every EntryLength equals its caption's length; RecordCount within
  // 0 to 10; every grid row that is not empty shows its own slot's record in one of its text
  // forms; the heading row and the row labels as set up.
  static void checkFrameInvariants(frames::CalculatorScreen* screen, const QString& where);
};
