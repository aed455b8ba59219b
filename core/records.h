// The last ten results of a calculator: a ring of ten slots (1 to 10; slot 0 never holds a
// record) and the count, the slot written last (0: none). A new result goes to the slot after
// the count; after slot 10 it goes to slot 1 again and the count restarts at 1. Emptying the
// list only sets the count to 0 and keeps the slots; emptying all clears the slots too.
#pragma once

#include <array>
#include <cstddef>

#include "core/numbers.h"

namespace kinrido {

// What every ring does, whatever its record type: the count, which slots hold a record, and
// the appends and deletes in terms of slot numbers.
class RingBase {
 public:
  static constexpr int kSlots = 10;

  virtual ~RingBase() = default;

  // The slot written last, 0 to 10.
  int count() const { return count_; }
  // True when `slot` (1 to 10) was written by an append and has not been emptied or moved away
  // since; false for slot 0 and outside the ring.
  bool holds(int slot) const;

  // Every slot emptied, count 0.
  void emptyAll();
  // Count 0; the slots keep their records.
  void emptyList() { count_ = 0; }
  // Deletes the records of the slots `first` to `last` (either order) that lie within 1 to the
  // count: the records above them move down in order, the count goes down by the number
  // removed, and the slots above the new count are no longer held (their former contents stay).
  // Returns the number removed; nothing happens when the range holds no record.
  int remove(int first, int last);

 protected:
  // The slot the next append writes: 1 after 10.
  int nextSlot() const;
  // Takes the next slot for an append and returns it.
  int advance();
  virtual void moveSlot(int to, int from) = 0;
  virtual void clearSlot(int slot) = 0;
  static void checkSlot(std::size_t slot) {
    if (slot > static_cast<std::size_t>(kSlots)) throw RuntimeError(kSubscriptOutOfRange);
  }

 private:
  int count_ = 0;
  std::array<bool, kSlots + 1> held_{};
};

template <class Record>
class RecordRing : public RingBase {
 public:
  // Slot 0 to 10; any other index is a subscript out of range (9).
  Record& operator[](std::size_t slot) {
    checkSlot(slot);
    return slots_[slot];
  }
  const Record& operator[](std::size_t slot) const {
    checkSlot(slot);
    return slots_[slot];
  }

  // Writes `record` into the next slot and returns that slot.
  int append(const Record& record) {
    const int slot = advance();
    slots_[static_cast<std::size_t>(slot)] = record;
    return slot;
  }

 private:
  void moveSlot(int to, int from) override {
    slots_[static_cast<std::size_t>(to)] = slots_[static_cast<std::size_t>(from)];
  }
  void clearSlot(int slot) override { slots_[static_cast<std::size_t>(slot)] = Record{}; }

  std::array<Record, kSlots + 1> slots_{};
};

}  // namespace kinrido
