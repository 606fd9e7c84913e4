// The player's settings: values by key, kept between runs. Main thread only; it must not outlive its storage.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace cookplay {

using StoredValue = std::variant<bool, int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

// Where the values lie between runs. A platform fills this interface, and deals with its own failures.
class Storage {
 public:
  virtual ~Storage() = default;

  virtual StoredValues load() = 0;
  virtual void save(const StoredValues& values) = 0;
};

class Store {
 public:
  explicit Store(Storage& storage) : storage(storage), values(storage.load()) {}

  // False, 0 or empty text for a key that is missing or holds another type.
  template <class T>
  T get(std::string_view key) const {
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : T{};
  }

  void set(std::string_view key, StoredValue value);
  void flush();

  // The engine calls this at the end of every frame, so a value that nobody flushes is still kept.
  void flushIfChanged();

 private:
  Storage& storage;
  StoredValues values;
  bool changed = false;
};

}  // namespace cookplay
