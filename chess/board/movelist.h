// The one way to walk a move list: the forcing section from index 0 up, then
// the quiet section from QuietStart down, each up to its empty record. Nothing
// beyond a section's end record is ever read.
#pragma once

#include <cstdint>

#include "board/position.h"

namespace chess {

// End of a walk: the first empty record of the section.
struct SectionEnd {};

// The indexes of one section; Step is +1 for the forcing section and -1 for
// the quiet section. The records may change while the walk goes on.
template <int Step>
class Section {
 public:
  class Cursor {
   public:
    Cursor(const Move* records, int16_t index) : records_(records), index_(index) {}
    int16_t operator*() const { return index_; }
    Cursor& operator++() {
      index_ = int16_t(index_ + Step);
      return *this;
    }
    bool operator!=(SectionEnd) const { return records_[index_].from != 0; }

   private:
    const Move* records_;
    int16_t index_;
  };

  Section(const MoveList& list, int16_t first) : records_(list.data()), first_(first) {}
  Cursor begin() const { return {records_, first_}; }
  SectionEnd end() const { return {}; }

 private:
  const Move* records_;
  int16_t first_;
};

inline Section<1> ForcingSection(const MoveList& list) { return {list, 0}; }
inline Section<-1> QuietSection(const MoveList& list) { return {list, QuietStart}; }

// The indexes of both sections in walking order.
class BothSections {
 public:
  class Cursor {
   public:
    Cursor(const Move* records) : records_(records) {
      if (records_[0].from == 0) EnterQuiet();
    }
    int16_t operator*() const { return index_; }
    Cursor& operator++() {
      if (quiet_) {
        --index_;
      } else if (records_[++index_].from == 0) {
        EnterQuiet();
      }
      return *this;
    }
    bool operator!=(SectionEnd) const { return records_[index_].from != 0; }

   private:
    void EnterQuiet() {
      quiet_ = true;
      index_ = QuietStart;
    }
    const Move* records_;
    int16_t index_ = 0;
    bool quiet_ = false;
  };

  explicit BothSections(const MoveList& list) : records_(list.data()) {}
  Cursor begin() const { return Cursor(records_); }
  SectionEnd end() const { return {}; }

 private:
  const Move* records_;
};

inline BothSections AllMoves(const MoveList& list) { return BothSections(list); }

}  // namespace chess
