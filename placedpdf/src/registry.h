// SPDX-License-Identifier: GPL-2.0-or-later
// The live handles of one kind. Every handle a client passes in is looked up
// here before it is used, so a stale or foreign handle is refused instead of
// followed.
#pragma once

#include <stdint.h>

#include <new>
#include <unordered_set>

template <class T>
class Registry {
 public:
  // False when there is no memory for the entry.
  bool Add(T* item) {
    try {
      return items_.insert(item).second;
    } catch (const std::bad_alloc&) {
      return false;
    }
  }
  bool Remove(T* item) { return items_.erase(item) == 1; }
  bool Has(const T* item) const { return item && items_.count(const_cast<T*>(item)) == 1; }
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }

 private:
  std::unordered_set<T*> items_;
};
