// SPDX-License-Identifier: GPL-2.0-or-later
// Objects behind opaque handles. A handle is the object's address unless the
// table is given one, and a handle is only ever used after it has been found
// in its table, so a stale or foreign handle is refused instead of followed.
#pragma once

#include <memory>
#include <unordered_map>

namespace win32 {

template <class T>
class HandleTable {
 public:
  T* Add(std::unique_ptr<T> object) {
    T* raw = object.get();
    return Add(raw, std::move(object));
  }

  T* Add(const void* handle, std::unique_ptr<T> object) {
    T* raw = object.get();
    objects_[handle] = std::move(object);
    return raw;
  }

  T* Find(const void* handle) const {
    auto it = objects_.find(handle);
    return it == objects_.end() ? nullptr : it->second.get();
  }

  std::unique_ptr<T> Remove(const void* handle) {
    auto it = objects_.find(handle);
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<T> object = std::move(it->second);
    objects_.erase(it);
    return object;
  }

 private:
  std::unordered_map<const void*, std::unique_ptr<T>> objects_;
};

}  // namespace win32
