#include "engine/FileStorage.h"

#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <utility>

namespace cookplay {
namespace {

namespace fs = std::filesystem;

// The file is <store><int key="LevelPlay1" value="3"/>...</store>. These are the elements, in StoredValue's order.
constexpr std::array<const char*, std::variant_size_v<StoredValue>> typeNames{"bool", "int", "float", "text"};

std::string textOf(bool flag) { return flag ? "true" : "false"; }

std::string textOf(const std::string& text) { return text; }

// The shortest text that reads back as the same number, whatever the locale.
template <class Number>
std::string textOf(Number number) {
  std::array<char, 32> digits{};
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

template <class Number>
std::optional<StoredValue> numberOf(std::string_view text) {
  Number number{};
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  if (error != std::errc{} || end != last) return std::nullopt;
  return number;
}

std::optional<StoredValue> valueOf(std::string_view type, std::string_view text) {
  if (type == "bool" && (text == "true" || text == "false")) return text == "true";
  if (type == "int") return numberOf<int>(text);
  if (type == "float") return numberOf<float>(text);
  if (type == "text") return std::string(text);
  return std::nullopt;
}

std::optional<StoredValues> read(const std::string& path) {
  pugi::xml_document document;
  if (!document.load_file(path.c_str()) || !document.child("store")) return std::nullopt;
  StoredValues values;
  for (const pugi::xml_node entry : document.child("store")) {
    const auto value = valueOf(entry.name(), entry.attribute("value").value());
    if (!value || !entry.attribute("key")) return std::nullopt;
    values.emplace(entry.attribute("key").value(), *value);
  }
  return values;
}

// True once the bytes are on the disk: renaming a file that is not could leave an empty one after a power cut.
bool write(const std::string& path, const StoredValues& values) {
  pugi::xml_document document;
  pugi::xml_node store = document.append_child("store");
  for (const auto& [key, value] : values) {
    pugi::xml_node entry = store.append_child(typeNames.at(value.index()));
    entry.append_attribute("key") = key.c_str();
    entry.append_attribute("value") = std::visit([](const auto& held) { return textOf(held); }, value).c_str();
  }
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return false;
  pugi::xml_writer_file writer(file.get());
  document.save(writer, "  ");
  return std::fflush(file.get()) == 0 && !std::ferror(file.get()) && fdatasync(fileno(file.get())) == 0;
}

bool move(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

bool isTaken(const std::string& path) {
  std::error_code unknown;
  return fs::exists(path, unknown);
}

}  // namespace

FileStorage::FileStorage(std::string path, Log& log) : path(std::move(path)), log(log) {}

StoredValues FileStorage::load() {
  onDisk = read(path);
  if (!onDisk && isTaken(path)) setAside();
  return onDisk.value_or(StoredValues{});
}

void FileStorage::save(const StoredValues& values) {
  // Most flushes change nothing, and waiting for the disk is what a save costs.
  if (!mayReplace || values == onDisk) return;
  std::error_code ignored;  // The write fails too, and that is reported.
  fs::create_directories(fs::path(path).parent_path(), ignored);
  const std::string draft = path + ".new";
  if (write(draft, values) && move(draft, path)) {
    onDisk = values;
  } else {
    fs::remove(draft, ignored);
    warnOnce("cannot be written; progress will not be kept");
  }
}

void FileStorage::setAside() {
  std::string aside = path + ".unreadable";
  for (int number = 2; isTaken(aside); ++number) aside = path + ".unreadable" + std::to_string(number);
  mayReplace = move(path, aside);
  warnOnce(mayReplace ? "is unreadable and was moved to \"" + aside + "\"; starting afresh"
                      : "is unreadable and cannot be moved; progress will not be kept");
}

void FileStorage::warnOnce(const std::string& problem) {
  if (!std::exchange(warned, true)) log.warning("the store \"" + path + "\" " + problem);
}

}  // namespace cookplay
