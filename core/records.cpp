#include "core/records.h"

#include <algorithm>

namespace kinrido {

bool RingBase::holds(int slot) const {
  return slot >= 1 && slot <= kSlots && held_[static_cast<std::size_t>(slot)];
}

int RingBase::nextSlot() const { return count_ >= kSlots ? 1 : count_ + 1; }

int RingBase::advance() {
  count_ = nextSlot();
  held_[static_cast<std::size_t>(count_)] = true;
  return count_;
}

void RingBase::emptyAll() {
  for (int slot = 1; slot <= kSlots; ++slot) {
    clearSlot(slot);
    held_[static_cast<std::size_t>(slot)] = false;
  }
  count_ = 0;
}

int RingBase::remove(int first, int last) {
  // A selection may run either way and reach beyond the records (below the last one, or after
  // the ring has wrapped): only the records within it go.
  const int from = std::max(std::min(first, last), 1);
  const int to = std::min(std::max(first, last), std::min(count_, kSlots));
  if (from > to) return 0;
  const int n = to - from + 1;
  for (int slot = from; slot <= count_ - n; ++slot) {
    moveSlot(slot, slot + n);
    held_[static_cast<std::size_t>(slot)] = held_[static_cast<std::size_t>(slot + n)];
  }
  for (int slot = count_ - n + 1; slot <= count_; ++slot) held_[static_cast<std::size_t>(slot)] = false;
  count_ -= n;
  return n;
}

}  // namespace kinrido
