#pragma once
// Internal to the physics world: turns the set of touching collider pairs found after each
// step into enter, stay and exit events, and ends a collider's contacts when it leaves.
//
// Pairs are identified by the two colliders' ids (smaller first). Events are handed to a
// listener one at a time, and the table is updated as each one is delivered, so a callback
// that disables a collider (ending its pairs at once) never sees an exit before its enter or
// a stay after its exit.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dg {

class ContactTracker {
 public:
  enum class Event { Enter, Stay, Exit };

  struct Touch {
    uint32_t a = 0, b = 0;
    bool trigger = false;
    int data = -1;  // caller's index of the contact details of this touch
  };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual bool isRegistered(uint32_t id) const = 0;
    // data is the Touch::data of an enter or stay, -1 for an exit.
    virtual void contact(Event event, uint32_t a, uint32_t b, bool trigger, int data) = 0;
  };

  // Compares this step's touches (in any order, duplicates allowed: the first one of a pair
  // is kept) with the pairs touching before; reports exits, then enters, then trigger stays.
  void update(std::vector<Touch>& touches, Listener& listener);
  // Ends every pair of the collider with exits.
  void endAll(uint32_t id, Listener& listener);
  bool isActive(uint32_t a, uint32_t b) const;
  size_t activeCount() const { return active_.size(); }

 private:
  struct Pair {
    uint64_t key;
    bool trigger;
  };
  static uint64_t keyOf(uint32_t a, uint32_t b);
  bool erase(uint64_t key);
  bool insert(uint64_t key, bool trigger);

  std::vector<Pair> active_;  // sorted by key
};

}  // namespace dg
