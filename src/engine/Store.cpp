/*
 * Changes values in memory and marks them as changed; a flush saves the whole map and clears the
 * mark.
 */
#include "engine/Store.h"

namespace cookplay {

void Store::set(std::string_view key, StoredValue value) {
  values.insert_or_assign(std::string(key), std::move(value));
  changed = true;
}

void Store::flush() {
  storage.save(values);
  changed = false;
}

void Store::flushIfChanged() {
  if (changed) flush();
}

}  // namespace cookplay
