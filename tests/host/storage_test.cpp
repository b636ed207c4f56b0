// Files in the data folder: written whole or not at all, and never more often than needed.
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "host/storage/save_files.h"
#include "host/storage/settings_files.h"
#include "support/files.h"

namespace hotcargo::test {
namespace {

using host::DiskFolder;
using host::SettingsFiles;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// This key and the next share a file and a section, so changes to both can go out in one write.
constexpr SettingKey sound{"options.ini", "options", "sound"};
constexpr SettingKey haptic{"options.ini", "options", "haptic"};
// Differs from the two keys above in the case of its file and section, which makes it a second
// file where case counts and the same file where it does not.
constexpr SettingKey plays{"Options.ini", "Options", "Plays"};

TEST(DiskFolder, AWriteThatFailsHalfWayLogsALineAndLeavesThePreviousFileWhole) {
    const TemporaryFolder temporary;
    // Neither of the two nested folders exists yet, so they have to be made before the first write
    // can succeed.
    DiskFolder folder(temporary.path / "made" / "as needed");
    ASSERT_TRUE(folder.write("new_game", "the previous game"));

    // The disk fills up after 100 bytes.
    const CapturedLog log;
    // The current limits are kept so that they can be put back. Only the soft limit is lowered: an
    // unprivileged process that lowered its hard limit could not raise it again.
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit full{100, unlimited.rlim_max};
    // Going over the size limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error that the folder can handle.
    ASSERT_NE(std::signal(SIGXFSZ, SIG_IGN), SIG_ERR);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = folder.write("new_game", std::string(1000, 'x'));
    // Restored before any expectation, since the limit holds for the whole process and would also
    // cap files written by later tests.
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_FALSE(written);
    EXPECT_EQ(log.lines(), 1);
    EXPECT_EQ(folder.read("new_game"), "the previous game");
    // The failed attempt has to clear away its partial file as well as spare the old one.
    EXPECT_FALSE(folder.exists("new_game.tmp"));

    EXPECT_TRUE(folder.write("new_game", "the next"));
    EXPECT_EQ(folder.read("new_game"), "the next");
}

// An empty string means that there is no such file, and nullopt that something is there but cannot
// be read. Callers need the difference, because only the second case has contents that could be
// lost.
TEST(DiskFolder, TellsAMissingFileFromOneThatCannotBeRead) {
    const TemporaryFolder temporary;
    const CapturedLog log;
    DiskFolder folder(temporary.path);
    std::filesystem::create_directory(temporary.path / "folder");
    // Reading this one never reaches an end, so a read that simply went on to the end of the file
    // would hang or exhaust memory.
    std::filesystem::create_symlink("/dev/zero", temporary.path / "endless");
    std::filesystem::create_symlink("loop", temporary.path / "loop");  // cannot even be looked up

    EXPECT_EQ(folder.read("missing"), "");
    EXPECT_EQ(folder.read("loop"), std::nullopt);
    EXPECT_EQ(folder.read("folder"), std::nullopt);
    EXPECT_EQ(folder.read("endless"), std::nullopt);
    // A path that exists but is not a folder is refused at construction, not at the first write.
    EXPECT_THROW(DiskFolder(temporary.path / "endless"), std::runtime_error);
}

TEST(SaveFiles, OneThatCannotBeReadIsKeptUnderAnotherNameBeforeItIsReplaced) {
    const CapturedLog log;
    MemoryFolder folder;
    // The first name for a file set aside is already taken, so the move has to find another and
    // must not overwrite the older copy.
    folder.files = {{"new_game", "the game"}, {"new_game.unreadable", "an older one"}};
    folder.reads_fail = folder.renames_fail = true;
    host::SaveFiles saves(folder);
    EXPECT_EQ(saves.read("new_game"), std::nullopt);

    // With the unreadable file stuck in place, both calls must leave it alone, as either would
    // destroy the only copy.
    saves.write("new_game", {});
    saves.remove("new_game");
    EXPECT_EQ(folder.files["new_game"], "the game") << "while it cannot be moved";

    folder.renames_fail = false;
    // The first write moves the old file to "new_game.unreadable.2" and then stores an empty save.
    // The second finds a file of its own making and replaces it directly; moving again would add
    // another set-aside file to the list below.
    saves.write("new_game", {});
    saves.write("new_game", {});
    EXPECT_THAT(folder.files,
                ElementsAre(Pair("new_game", ""), Pair("new_game.unreadable", "an older one"),
                            Pair("new_game.unreadable.2", "the game")));
}

TEST(SettingsFiles, AreReadOnceAndWrittenOnlyWhenAValueChanges) {
    MemoryFolder folder;
    folder.files["options.ini"] = "[options]\nsound = 1\n";
    SettingsFiles settings(folder);
    for (int frame = 0; frame < 10; ++frame) {
        // Ten frames of reading, writing the same value and flushing cost one read of the file and
        // no write, so callers may do this in every frame.
        EXPECT_EQ(settings.read(sound), 1);
        settings.write(sound, 1);
        settings.flush();
    }
    EXPECT_EQ(folder.reads, 1);
    EXPECT_EQ(folder.writes, 0);

    // Two changed values share one write, and the second flush finds nothing left to do. The new
    // key goes after the existing one in its section.
    settings.write(sound, 0);
    settings.write(haptic, 1);
    settings.flush();
    settings.flush();
    EXPECT_EQ(folder.writes, 1);
    EXPECT_EQ(folder.files["options.ini"], "[options]\nsound = 0\nhaptic = 1\n");
}

TEST(SettingsFiles, ABadLineCostsNoOtherKey) {
    using namespace std::string_literals;
    // The s suffix matters for the entry with a null in it: as a plain literal it would be cut off
    // after the "a".
    for (const std::string& bad : {"rubbish"s, "   7"s, "[unclosed"s, "= 3"s, "Plays = nan"s,
                                   "a\0b = 1"s, "\xff\xfe"s, std::string(10'000, 'x')}) {
        MemoryFolder folder;
        // The bad line stands between two good keys, so both the line before it and the line after
        // it have to survive. The text also mixes line endings and ends without one.
        folder.files["options.ini"] = "[options]\nsound = 1\n" + bad + "\r\nhaptic=0";
        SettingsFiles settings(folder);
        EXPECT_EQ(settings.read(sound), 1) << bad;
        EXPECT_EQ(settings.read(haptic), 0) << bad;
    }
}

TEST(SettingsFiles, TwoThatDifferOnlyInCaseKeepTheirKeysWhereTheyAreOneFile) {
    MemoryFolder folder;
    // Both spellings now lead to one file, so writing each set of keys as a whole file of its own
    // would wipe out the other.
    folder.ignores_case = true;
    {
        SettingsFiles settings(folder);
        settings.write(sound, 1);
        settings.write(plays, 4);
        settings.flush();
        // Not flushed here: leaving the scope has to write it, and without dropping the key stored
        // under the other spelling.
        settings.write(haptic, 0);
    }
    // A second object has nothing in memory, so what it returns must have come from the folder.
    SettingsFiles relaunched(folder);
    EXPECT_EQ(relaunched.read(sound), 1);
    EXPECT_EQ(relaunched.read(haptic), 0);
    EXPECT_EQ(relaunched.read(plays), 4);
}

TEST(SettingsFiles, AFailedWriteIsNotRepeatedInEveryFrameButIsNotGivenUp) {
    MemoryFolder folder;
    {
        SettingsFiles settings(folder);
        folder.writes_fail = true;
        settings.write(sound, 1);
        settings.flush();
        // The counter includes failed attempts, so a count of 1 shows that this flush did not try
        // again.
        settings.flush();
        EXPECT_EQ(folder.writes, 1);
        // The value set by the game is still the one it reads back, although it has not reached
        // the file.
        EXPECT_EQ(settings.read(sound), 1);
        // Writing works again before the scope ends, so the attempt made on destruction is the one
        // that stores the value.
        folder.writes_fail = false;
    }
    EXPECT_THAT(folder.files["options.ini"], HasSubstr("sound = 1"));
}

TEST(SettingsFiles, OneThatCouldNotBeReadIsNotReplacedByDefaults) {
    MemoryFolder folder;
    folder.files["options.ini"] = "[options]\nsound = 1\n";
    folder.reads_fail = true;
    {
        SettingsFiles settings(folder);
        settings.write(sound, 0);
        // Reading works again by the time the object is destroyed and writes never failed, so only
        // the memory of the failed read keeps the file from being replaced.
        folder.reads_fail = false;
    }
    EXPECT_EQ(folder.files["options.ini"], "[options]\nsound = 1\n");
}

}  // namespace
}  // namespace hotcargo::test
