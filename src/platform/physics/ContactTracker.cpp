/*
 * Keeps the touching pairs in a table sorted by a 64-bit key and merges each step's sorted touches
 * against it to find what began, went on or ended. All three lists are settled before the first
 * callback runs. Since callbacks can come back through endAll and change the table, each entry is
 * checked against the live table again just before it is delivered.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

namespace dg {

namespace {
uint32_t firstOf(uint64_t key) {
  return static_cast<uint32_t>(key >> 32);
}
uint32_t secondOf(uint64_t key) {
  return static_cast<uint32_t>(key & 0xffffffffu);
}
}  // namespace

// The smaller id goes in the high half, so both orders give one key: (7, 3) and (3, 7) both become
// 0x0000000300000007.
uint64_t ContactTracker::keyOf(uint32_t a, uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(a) << 32) | b;
}

bool ContactTracker::isActive(uint32_t a, uint32_t b) const {
  const uint64_t key = keyOf(a, b);
  auto it = std::lower_bound(active_.begin(), active_.end(), key,
                             [](const Pair& p, uint64_t k) { return p.key < k; });
  return it != active_.end() && it->key == key;
}

bool ContactTracker::erase(uint64_t key) {
  auto it = std::lower_bound(active_.begin(), active_.end(), key,
                             [](const Pair& p, uint64_t k) { return p.key < k; });
  if (it == active_.end() || it->key != key) return false;
  active_.erase(it);
  return true;
}

bool ContactTracker::insert(uint64_t key, bool trigger) {
  auto it = std::lower_bound(active_.begin(), active_.end(), key,
                             [](const Pair& p, uint64_t k) { return p.key < k; });
  if (it != active_.end() && it->key == key) return false;
  active_.insert(it, Pair{key, trigger});
  return true;
}

void ContactTracker::update(std::vector<Touch>& touches, Listener& listener) {
  for (Touch& t : touches) {
    if (t.a > t.b) std::swap(t.a, t.b);
  }
  // Stable, so among touches of one pair the earliest stays in front and is the one unique keeps,
  // with its data.
  std::stable_sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) {
    return keyOf(x.a, x.b) < keyOf(y.a, y.b);
  });
  touches.erase(
      std::unique(touches.begin(), touches.end(),
                  [](const Touch& x, const Touch& y) { return x.a == y.a && x.b == y.b; }),
      touches.end());

  // Work out the three lists against the table as it was, then deliver them in order.
  std::vector<Pair> exits;
  std::vector<const Touch*> enters, stays;
  size_t i = 0, k = 0;
  while (i < active_.size() || k < touches.size()) {
    // A side that has run out reads as the largest key, so the rest of the other drains as exits
    // or enters. With pairs {P, Q} active and {Q, R} touching, P exits, Q stays and R enters.
    const uint64_t activeKey = i < active_.size() ? active_[i].key : UINT64_MAX;
    const uint64_t touchKey = k < touches.size() ? keyOf(touches[k].a, touches[k].b) : UINT64_MAX;
    if (activeKey < touchKey) {
      exits.push_back(active_[i++]);
    } else if (touchKey < activeKey) {
      enters.push_back(&touches[k++]);
    } else {
      if (touches[k].trigger) stays.push_back(&touches[k]);
      ++i;
      ++k;
    }
  }

  for (const Pair& p : exits) {
    // False when an earlier callback already ended the pair, so its exit goes out once.
    if (erase(p.key)) {
      listener.contact(Event::Exit, firstOf(p.key), secondOf(p.key), p.trigger, -1);
    }
  }
  for (const Touch* t : enters) {
    // An earlier callback may have unregistered either collider.
    if (!listener.isRegistered(t->a) || !listener.isRegistered(t->b)) continue;
    if (insert(keyOf(t->a, t->b), t->trigger)) {
      listener.contact(Event::Enter, t->a, t->b, t->trigger, t->data);
    }
  }
  for (const Touch* t : stays) {
    if (isActive(t->a, t->b)) listener.contact(Event::Stay, t->a, t->b, true, t->data);
  }
}

void ContactTracker::endAll(uint32_t id, Listener& listener) {
  std::vector<Pair> ended;
  for (const Pair& p : active_) {
    if (firstOf(p.key) == id || secondOf(p.key) == id) ended.push_back(p);
  }
  // Walks a copy, since erasing shifts active_ and callbacks may change it further.
  for (const Pair& p : ended) {
    if (erase(p.key)) {
      listener.contact(Event::Exit, firstOf(p.key), secondOf(p.key), p.trigger, -1);
    }
  }
}

}  // namespace dg
