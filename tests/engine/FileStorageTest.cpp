/*
 * Saves and loads small stores in a scratch folder and checks what survives damage, odd paths, a
 * full disk and a kill in the middle of a write. The fixture is itself the log that it hands to
 * the storage, so warnings land in its own list. Most checks open a new storage to load, so that
 * the values must come from the file and not from memory. The size limits are set in child
 * processes.
 */
#include "engine/FileStorage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <utility>

#include "support/ScratchFolder.h"

namespace cookplay {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FileStorageTest : public testing::Test, Log {
 protected:
  // Each call makes a new storage on the same file, much as a restarted game would.
  FileStorage open(const std::string& name = "store.xml") { return {folder.path(name), *this}; }

  // Lets files grow to this many bytes. A write past them raises SIGXFSZ.
  static void limitFileSize(rlim_t bytes) {
    // This lowers the hard limit as well, which an ordinary process cannot raise again. Call it
    // only in a child that is about to end.
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  const StoredValues old{{"plays", 1}};
  // The padding alone is 20000 bytes, twice the limit of 10000 that the last two tests set, so
  // writing it must fail part of the way.
  const StoredValues large{{"plays", 2}, {"padding", std::string(20000, 'x')}};
  ScratchFolder folder;
  std::vector<std::string> warnings;

 private:
  void info(std::string_view) override {}
  void warning(std::string_view line) override { warnings.emplace_back(line); }
};

TEST_F(FileStorageTest, MakesItsFolderAndKeepsEveryValueExactly) {
  // Each value has a way to go wrong: a third needs nine digits to come back as the same float, a
  // whole float could return as an int and "12" as a number. XML parsers turn a raw \r\n into \n,
  // and XML 1.0 has no way to write \x01 at all.
  const StoredValues values{{"on", true},
                            {"off", false},
                            {"lowest", std::numeric_limits<int>::min()},
                            {"third", 1.0F / 3},
                            {"whole", 16777216.0F},
                            {"tiny", std::numeric_limits<float>::min()},
                            {"", ""},
                            {"digits", "12"},
                            {"a <key> & \"more\"", " two\r\nlines\t]]> &amp; 'é' \x01 "}};
  // A file that does not exist yet is an empty store, not a reason to warn.
  EXPECT_THAT(open("new/data/store.xml").load(), IsEmpty());
  open("new/data/store.xml").save(values);
  EXPECT_EQ(open("new/data/store.xml").load(), values);
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(FileStorageTest, UnreadableFileIsSetAsideWithOneWarning) {
  open().save(old);
  const std::string whole = folder.read("store.xml");
  // In turn: the closing tag cut off, nothing at all, bytes that are not XML, and sound XML with
  // the wrong root.
  const std::vector<std::string> damaged{whole.substr(0, whole.rfind("</")), "", "\xff\xfe junk", "<other/>"};
  for (const std::string& bytes : damaged) {
    folder.write("store.xml", bytes);
    FileStorage storage = open();
    EXPECT_THAT(storage.load(), IsEmpty()) << bytes;
    // The damaged file must be out of the way by now, so that saving works and the next load is
    // clean.
    storage.save(old);
    EXPECT_EQ(open().load(), old);
    EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(HasSubstr("unreadable")));
  }
  EXPECT_EQ(folder.read("store.xml.unreadable"), damaged.front());
  // The second and later files get a number, so the fourth ends in 4 and none replaces an earlier
  // one.
  EXPECT_EQ(folder.read("store.xml.unreadable4"), damaged.back());
}

TEST_F(FileStorageTest, UnreadableEntryCostsOnlyItself) {
  const std::string bytes = R"(<store>
      <int key="plays" value="3"/> <int key="broken" value="1x"/> <double key="newer" value="1"/> <bool value="true"/>
      <text key="name" value="Ann"/> <bool key="plays" value="true"/>
    </store>)";
  folder.write("store.xml", bytes);
  StoredValues values = open().load();
  // "1x" is not wholly a number, "double" is no known type and one bool has no key, so these three
  // go. Of the two entries for "plays" the first holds.
  EXPECT_EQ(values, (StoredValues{{"plays", 3}, {"name", "Ann"}}));
  EXPECT_THAT(std::exchange(warnings, {}),
              ElementsAre(AllOf(HasSubstr("\"broken\", \"newer\", \"\""), HasSubstr("store.xml.unreadable\""))));
  // The whole original is kept aside, because the next save writes only the entries that were
  // understood.
  EXPECT_EQ(folder.read("store.xml.unreadable"), bytes);

  values["plays"] = 4;
  open().save(values);
  EXPECT_EQ(open().load(), values);
  EXPECT_THAT(warnings, IsEmpty());
}

// Opening a pipe to read from it waits for a writer, and renaming over it throws it away.
TEST_F(FileStorageTest, PathThatHoldsNoFileIsLeftAsItIsWithOneWarning) {
  // The alarm's signal ends the process if an open blocks on the pipe; alarm(0) below calls it
  // off.
  alarm(10);  // Rather than hang the tests.
  const std::vector<std::pair<std::string, int (*)(const char*)>> makers{
      {"pipe", [](const char* path) { return mkfifo(path, 0600); }},
      {"folder", [](const char* path) { return mkdir(path, 0700); }}};
  for (const auto& [kind, make] : makers) {
    ASSERT_EQ(make(folder.path(kind).c_str()), 0);
    const auto type = std::filesystem::status(folder.path(kind)).type();
    FileStorage storage = open(kind);
    EXPECT_THAT(storage.load(), IsEmpty()) << kind;
    storage.save(old);
    storage.save(large);
    open(kind).save(old);
    EXPECT_EQ(std::filesystem::status(folder.path(kind)).type(), type) << kind;
    // One warning is from the storage that loads and then saves twice, the other from the second
    // storage, which saves without loading.
    EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(HasSubstr("not a file"), HasSubstr("not a file"))) << kind;
  }
  alarm(0);
}

TEST_F(FileStorageTest, FolderThatCannotBeWrittenCostsOneLine) {
  folder.write("data", "A file in the folder's place stops even the superuser.");
  FileStorage storage = open("data/store.xml");
  EXPECT_THAT(storage.load(), IsEmpty());
  storage.save(old);
  // The second failed save adds no line of its own.
  storage.save(large);
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be written")));
}

TEST_F(FileStorageTest, StoreIsWholeAfterAKillInMidWrite) {
  open().save(old);
  const auto dieWhileSaving = [this] {
    // Going past the limit raises SIGXFSZ, and the handler turns it into SIGKILL, which leaves the
    // process no chance to tidy up.
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    limitFileSize(10000);
    open().save(large);
  };
  // The statement runs in a child process, so neither the limit nor the kill touches the tests.
  EXPECT_EXIT(dieWhileSaving(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(open().load(), old);
  // Whatever the killed save left behind must not hinder the next one.
  open().save(large);
  EXPECT_EQ(open().load(), large);
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(FileStorageTest, FullDiskKeepsTheOldStore) {
  open().save(old);
  const auto saveAndCountWarnings = [this] {
    // With the signal ignored, the write fails with an error instead, as it does on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(10000);
    open().save(large);
    // The child's list is lost to the parent, so the number of warnings travels as the exit code:
    // 1 means exactly one.
    std::_Exit(static_cast<int>(warnings.size()));
  };
  EXPECT_EXIT(saveAndCountWarnings(), testing::ExitedWithCode(1), "");
  EXPECT_EQ(open().load(), old);
}

}  // namespace
}  // namespace cookplay
