#include "core/records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kinrido::RecordRing;

struct Rec {
  int id = 0;
};

// A ring after `appends` records numbered 1 on: slot s holds the last record written there.
RecordRing<Rec> ringOf(int appends) {
  RecordRing<Rec> ring;
  for (int i = 1; i <= appends; ++i) ring.append({i});
  return ring;
}

// The ids of slots 1 to 10 and the held marks, as one text: "1 2 3 . . ." (a dot: not held).
std::string picture(const RecordRing<Rec>& ring) {
  std::string s;
  for (int slot = 1; slot <= 10; ++slot) {
    if (!s.empty()) s += ' ';
    s += ring.holds(slot) ? std::to_string(ring[static_cast<std::size_t>(slot)].id) : ".";
  }
  return s;
}

TEST(RecordRing, AppendFillsFromSlotOneAndWrapsAfterTen) {
  struct Case {
    int appends;
    int count;
    const char* slots;
  } cases[] = {
      {0, 0, ". . . . . . . . . ."},
      {1, 1, "1 . . . . . . . . ."},
      {10, 10, "1 2 3 4 5 6 7 8 9 10"},
      {11, 1, "11 2 3 4 5 6 7 8 9 10"},
      {23, 3, "21 22 23 14 15 16 17 18 19 20"},
  };
  for (const Case& c : cases) {
    const RecordRing<Rec> ring = ringOf(c.appends);
    EXPECT_EQ(ring.count(), c.count) << c.appends;
    EXPECT_EQ(picture(ring), c.slots) << c.appends;
  }
}

TEST(RecordRing, EmptyingTheListKeepsTheSlotsEmptyingAllClearsThem) {
  RecordRing<Rec> list = ringOf(4);
  list.emptyList();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(picture(list), "1 2 3 4 . . . . . .");
  EXPECT_EQ(list.append({9}), 1);  // the next result starts again at slot 1

  RecordRing<Rec> all = ringOf(12);
  all.emptyAll();
  EXPECT_EQ(all.count(), 0);
  EXPECT_EQ(picture(all), ". . . . . . . . . .");
  for (int slot = 0; slot <= 10; ++slot) EXPECT_EQ(all[static_cast<std::size_t>(slot)].id, 0) << slot;
}

TEST(RecordRing, RemoveTakesOnlyTheRecordsInTheRangeAndMovesTheRestDown) {
  struct Case {
    int appends, first, last;
    int removed, count;
    const char* slots;
  } cases[] = {
      {5, 2, 3, 2, 3, "1 4 5 . . . . . . ."},    // the middle of the list
      {5, 3, 2, 2, 3, "1 4 5 . . . . . . ."},    // a selection made upwards
      {5, 5, 5, 1, 4, "1 2 3 4 . . . . . ."},    // the last record
      {5, 4, 9, 2, 3, "1 2 3 . . . . . . ."},    // reaching below the records
      {5, 0, 1, 1, 4, "2 3 4 5 . . . . . ."},    // the heading row is never a record
      {5, 6, 9, 0, 5, "1 2 3 4 5 . . . . ."},    // nothing but empty rows
      {0, 1, 1, 0, 0, ". . . . . . . . . ."},    // an empty list
      {10, 1, 10, 10, 0, ". . . . . . . . . ."},  // everything
      {12, 2, 5, 1, 1, "11 . 3 4 5 6 7 8 9 10"},  // after a wrap only slots up to the count count
  };
  for (const Case& c : cases) {
    RecordRing<Rec> ring = ringOf(c.appends);
    EXPECT_EQ(ring.remove(c.first, c.last), c.removed) << c.appends << ' ' << c.first << '-' << c.last;
    EXPECT_EQ(ring.count(), c.count) << c.appends << ' ' << c.first << '-' << c.last;
    EXPECT_EQ(picture(ring), c.slots) << c.appends << ' ' << c.first << '-' << c.last;
  }
}

TEST(RecordRing, ASlotOutsideZeroToTenIsASubscriptError) {
  RecordRing<Rec> ring = ringOf(3);
  EXPECT_EQ(ring[0].id, 0);
  EXPECT_FALSE(ring.holds(0));
  try {
    (void)ring[11];
    FAIL() << "slot 11 was read";
  } catch (const kinrido::RuntimeError& e) {
    EXPECT_EQ(e.number(), kinrido::kSubscriptOutOfRange);
  }
}

}  // namespace
