#include "engine/FileStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <utility>
#include <vector>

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

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// What lies at a path.
enum class Found { Nothing, File, Other, Unreadable };

// Opens without blocking, so that a pipe at the path is found out rather than waited on, and without taking a terminal
// there for the program's own. The file is null unless what was found is a regular file.
std::pair<Found, File> openFile(const std::string& path, int flags, const char* mode) {
  const auto without = [](Found found) { return std::pair{found, File(nullptr, std::fclose)}; };
  constexpr mode_t readableByAll = 0644;
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the system's own interface.
  const int descriptor = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, readableByAll);
  if (descriptor < 0) return without(errno == ENOENT || errno == ENOTDIR ? Found::Nothing : Found::Unreadable);
  File file(fdopen(descriptor, mode), std::fclose);
  if (!file) ::close(descriptor);
  struct stat status {};
  if (!file || ::fstat(descriptor, &status) != 0) return without(Found::Unreadable);
  if (!S_ISREG(status.st_mode)) return without(Found::Other);
  return {Found::File, std::move(file)};
}

bool isFileOrNothing(const std::string& path) {
  std::error_code unknown;
  const fs::file_type type = fs::status(path, unknown).type();
  return type == fs::file_type::regular || type == fs::file_type::not_found;
}

// What a file holds. An entry that cannot be read is left out, and costs nothing else.
struct Reading {
  Found found = Found::Nothing;  // Unreadable too for a file that is no store at all.
  StoredValues values = {};
  std::vector<std::string> badEntries = {};  // By key, where they have one.
};

Reading read(const std::string& path) {
  const auto [found, file] = openFile(path, O_RDONLY, "rb");
  if (found != Found::File) return {found};
  std::string bytes;
  std::array<char, 4096> block{};
  for (std::size_t count = 0; (count = std::fread(block.data(), 1, block.size(), file.get())) > 0;) {
    bytes.append(block.data(), count);
  }
  pugi::xml_document document;
  if (std::ferror(file.get()) || !document.load_buffer(bytes.data(), bytes.size()) || !document.child("store")) {
    return {Found::Unreadable};
  }
  Reading reading{Found::File};
  for (const pugi::xml_node entry : document.child("store")) {
    const auto value = valueOf(entry.name(), entry.attribute("value").value());
    const pugi::xml_attribute key = entry.attribute("key");
    if (value && key) {
      reading.values.emplace(key.value(), *value);
    } else {
      reading.badEntries.emplace_back(key ? key.value() : "");
    }
  }
  return reading;
}

// True once the bytes are on the disk: renaming a file that is not could leave an empty one after a power cut. A
// draft that fails is removed, unless what lies at its path is not a file.
bool write(const std::string& draft, const StoredValues& values) {
  pugi::xml_document document;
  pugi::xml_node store = document.append_child("store");
  for (const auto& [key, value] : values) {
    pugi::xml_node entry = store.append_child(typeNames.at(value.index()));
    entry.append_attribute("key") = key.c_str();
    entry.append_attribute("value") = std::visit([](const auto& held) { return textOf(held); }, value).c_str();
  }
  const auto [found, file] = openFile(draft, O_WRONLY | O_CREAT | O_TRUNC, "wb");
  if (found != Found::File) return false;
  pugi::xml_writer_file writer(file.get());
  document.save(writer, "  ");
  if (std::fflush(file.get()) == 0 && !std::ferror(file.get()) && fdatasync(fileno(file.get())) == 0) return true;
  std::error_code ignored;
  fs::remove(draft, ignored);
  return false;
}

bool move(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

bool isTaken(const std::string& path) {
  std::error_code unknown;
  return fs::exists(fs::symlink_status(path, unknown));
}

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

FileStorage::FileStorage(std::string path, Log& log) : path(std::move(path)), log(log) {}

StoredValues FileStorage::load() {
  Reading reading = read(path);
  onDisk.reset();
  switch (reading.found) {
    case Found::Nothing:
      break;
    case Found::Other:
      keepOff();
      break;
    case Found::Unreadable:
      setAside();
      break;
    case Found::File:
      onDisk = std::move(reading.values);
      if (!reading.badEntries.empty()) copyAside(reading.badEntries);
      break;
  }
  return onDisk.value_or(StoredValues{});
}

void FileStorage::save(const StoredValues& values) {
  // Most flushes change nothing, and waiting for the disk is what a save costs.
  if (!mayReplace || values == onDisk) return;
  // Renaming over a folder fails, but over a pipe or a device it would throw that away.
  if (!isFileOrNothing(path)) {
    keepOff();
    return;
  }
  std::error_code ignored;  // The write fails too, and that is reported.
  fs::create_directories(fs::path(path).parent_path(), ignored);
  const std::string draft = path + ".new";
  const bool written = write(draft, values);
  if (written && move(draft, path)) {
    onDisk = values;
    return;
  }
  if (written) fs::remove(draft, ignored);
  warnOnce("cannot be written; progress will not be kept");
}

std::string FileStorage::freeNameAside() const {
  std::string aside = path + ".unreadable";
  for (int number = 2; isTaken(aside); ++number) aside = path + ".unreadable" + std::to_string(number);
  return aside;
}

void FileStorage::setAside() {
  const std::string aside = freeNameAside();
  mayReplace = move(path, aside);
  warnOnce(mayReplace ? "is unreadable and was moved to " + inQuotes(aside) + "; starting afresh"
                      : "is unreadable and cannot be moved; progress will not be kept");
}

// The next save leaves the bad entries out, so the file as it was is kept beside it.
void FileStorage::copyAside(const std::vector<std::string>& badEntries) {
  std::string keys;
  for (const std::string& key : badEntries) keys += (keys.empty() ? "" : ", ") + inQuotes(key);
  const std::string aside = freeNameAside();
  std::error_code failure;
  const bool copied = fs::copy_file(path, aside, failure);
  warnOnce("has unreadable entries (" + keys + "), which are left out" +
           (copied ? "; the file as it was is kept as " + inQuotes(aside) : ""));
}

void FileStorage::keepOff() {
  mayReplace = false;
  warnOnce("is not a file; progress will not be kept");
}

void FileStorage::warnOnce(const std::string& problem) {
  if (!std::exchange(warned, true)) log.warning("the store " + inQuotes(path) + " " + problem);
}

}  // namespace cookplay
