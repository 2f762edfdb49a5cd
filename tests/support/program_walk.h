// Test support for walking a whole program through its menus: a program's table of items and
// scenes, one run on the recording backend that opens every scene in the table's order, and what
// each step of that run drew, checked against the table.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "courseware/core/globals.h"
#include "courseware/runtime/canvas.h"

namespace cw::test {

// An item of the main menu: the number that opens it, the keys its opening reads before its menu
// (a goal screen may wait for a key) and the key waits among them, and the choice at its menu
// that leads back to the main menu.
struct WalkItem {
  const char* name;
  const char* number;
  const char* entry;
  int entry_waits;
  const char* exit;
};

// A choice at an item menu: its item (an index into the table's items), the number typed, the
// keys the scene behind it reads (a key per key wait, and what its prompts take), its key waits,
// the next-step prompts among them and the whole-page clears it makes. A choice that opens no
// scene (a number out of range) is walked and checked but not counted as a scene.
struct WalkScene {
  const char* name;
  int item;
  const char* choice;
  const char* keys;
  int waits;
  int prompts = 0;
  int clears = 1;
  bool opens_scene = true;
};

// A program's walk: its items and scenes (the scenes of an item together, in the order they are
// walked), the main menu's choice that ends the program, the keys typed at the main menu before
// the first item, how the program is run, and how its key waits and next-step prompts are
// counted (no prompts are counted when `prompts` is null).
struct WalkTable {
  const char* program;
  std::span<const WalkItem> items;
  std::span<const WalkScene> scenes;
  const char* end;
  const char* opening;
  void (*run)(Ctx&);
  int (*key_waits)(const std::vector<DrawCmd>&);
  int (*prompts)(const std::vector<DrawCmd>&);
};

// One step of a walk and what was drawn from the reading of its first key up to the reading of
// the next step's: the keys typed at the main menu first, an item's opening, a scene, the
// choice that leaves an item, and the main menu's last choice.
struct WalkStep {
  enum Kind { kOpening, kEntry, kScene, kExit, kEnd };
  Kind kind;
  int index;  // the item (kEntry, kExit) or scene row (kScene)
  std::string keys;
  std::vector<DrawCmd> cmds;
};

struct ProgramWalk {
  std::vector<DrawCmd> cmds;  // everything drawn
  std::vector<WalkStep> steps;
  bool ended_at_main_menu = false;  // the program ended and left the key after its end unread
  int items = 0;                    // items entered (the number that opens it read)
  int scenes = 0;                   // scenes opened (the key that opens it read)
  int key_waits = 0;                // the key waits drawn in the whole run
};

// The steps of a walk with the keys each reads, in order (their drawings empty).
std::vector<WalkStep> walk_plan(const WalkTable& table);

// Runs the program once on the recording backend: every scene of the table in order, each item
// entered when its first scene comes and left before the next item's, then the main menu's
// last choice and one more key, which a program that ended leaves unread.
ProgramWalk walk_program(const WalkTable& table);

// The choices read at the item menus in a walk, in order: each scene row's (`scene`), and each
// item's last, which leads back to the main menu (`scene` null; named "leaving" and the item).
struct MenuChoice {
  std::string name;
  const WalkScene* scene;
};
std::vector<MenuChoice> menu_choices(const WalkTable& table, const ProgramWalk& walk);

// Checks a walk (as test expectations): no error screen, the end at the main menu, every item
// entered and every scene opened, each step's key waits and prompts as the table gives them (none
// at the main menu nor on leaving an item) and each choice's page clears.
void expect_walk(const WalkTable& table, const ProgramWalk& walk);

// "product walk: Ardwyn 4 items, 16 scenes, 75 key waits, ended at the main menu", from the run.
std::string walk_summary(const WalkTable& table, const ProgramWalk& walk);

}  // namespace cw::test
