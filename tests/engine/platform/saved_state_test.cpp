// The preferences and the settings, and what becomes of them when the profile folder is in a bad way.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "app/build_list.h"
#include "engine/core/files.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/platform/analytics.h"
#include "engine/platform/notice.h"
#include "engine/platform/prefs.h"
#include "engine/platform/reminders.h"
#include "engine/platform/settings.h"
#include "tests/support/run_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each test plays one or more runs over the same profile folder. Launch() starts a run and Quit()
// ends it, while Meddle() and Stored() reach the database through a connection of their own, past
// the engine.
class SavedStateTest : public RunTest {
protected:
    /// Leaves a profile with 7 rubies, and no run.
    void SaveRubies() {
        Launch();
        Prefs::SetInt("ruby", 7);
        Quit();
    }

    /// Runs the SQL as another program would, which keeps the database open for as long as the result is kept.
    std::shared_ptr<sqlite3> Meddle(const char* sql, int (*row)(void*, int, char**, char**) = nullptr,
                                    void* rows = nullptr) {
        sqlite3* connection = nullptr;
        sqlite3_open(database.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql, row, rows, nullptr), SQLITE_OK);
        // The last copy closes the connection, and closing it rolls back an open transaction and
        // releases its lock. Resetting the pointer is thus how the tests let go of a lock, and
        // ignoring the result closes at once.
        return {connection, sqlite3_close};
    }

    /// What another program reads there now: the stored integer, or -1.
    std::int64_t Stored(const std::string& key) {
        // Stays as it is when no row matches, because the callback is then never called.
        std::int64_t value = -1;
        const auto read = [](void* into, int, char** columns, char**) {
            *static_cast<std::int64_t*>(into) = std::stoll(columns[0]);
            // Any other value would make SQLite abort the query, and Meddle() would report a
            // failure.
            return 0;
        };
        const std::string sql = "SELECT value FROM prefs WHERE key = '" + key + "'";
        Meddle(sql.c_str(), read, &value);
        return value;
    }

    /// Writes to every file of the profile, and expects to be told once that it is in vain.
    void PlayWithoutSaving() {
        Prefs::SetInt("ruby", 8);
        Analytics::LogEvent("Start");
        CancelReminders();
        ScheduleReminder({});
        Wait(0.5f);  // a locked file is tried once more before it is given up
        // The change counts for the run even though it cannot be stored.
        EXPECT_EQ(Prefs::GetInt("ruby"), 8);
        // Built from the options and not from the database member, since a test may point the run
        // at another profile.
        ExpectError("cannot write " + (options.profile / "prefs.db").string());
    }

    const fs::path database = profile.path() / "prefs.db";
};

TEST_F(SavedStateTest, WhatWasWrittenJustBeforeTheProcessIsKilledIsThere) {
    // Holds a quote and a whole SQL statement. It must be stored as plain text, or the table would
    // be gone by the next run.
    const std::string key = "'); DROP TABLE prefs; --";
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end.
    const std::string text("Đố\0mẹo", 10);
    const auto playAndDie = [&] {
        Launch();
        Prefs::SetInt("deleted", 1);
        // The deletion comes before the other writes, so the next run also shows that the order
        // was kept.
        Prefs::DeleteAll();
        Prefs::SetString(key, text);
        Prefs::SetString("empty", "");
        Prefs::SetInt("ruby", -7);
        // This signal cannot be caught, so no destructor or exit handler gets to save anything.
        // Whatever the next run finds was written by the calls themselves.
        raise(SIGKILL);
    };
    // The statement runs in a child process, which shares only the profile folder with the checks
    // below.
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    Launch();
    EXPECT_FALSE(Prefs::Has("deleted"));
    EXPECT_EQ(Prefs::GetString(key), text);
    // A stored empty text is a value and not an absence, so the fallback is not used.
    EXPECT_EQ(Prefs::GetString("empty", "fallback"), "");
    EXPECT_EQ(Prefs::GetInt("ruby"), -7);
}

TEST_F(SavedStateTest, AValueOfTheWrongKindReadsAsTheFallback) {
    SaveRubies();
    // None of these is an integer that fits: digits stored as text, 2^40 which is beyond 32 bits,
    // a fraction and a null. Each must give the fallback and not a converted or cut-off number.
    Meddle("INSERT INTO prefs VALUES ('text', '12'), ('huge', 1 << 40), ('real', 1.5), ('null', NULL)");
    Launch();
    for (const char* key : {"text", "huge", "real", "null", "absent"}) EXPECT_EQ(Prefs::GetInt(key, -1), -1) << key;
    // The same rule the other way round: a stored integer is not turned into text.
    EXPECT_EQ(Prefs::GetString("ruby", "fallback"), "fallback");
}

TEST_F(SavedStateTest, EachDamagedDatabaseIsKeptAsideAndSavingStartsAfresh) {
    SaveRubies();
    const std::string sound = *ReadFile(database);
    const std::string firstPage = sound.substr(0, sound.size() / 2);
    // Three kinds of damage: no database header, a file cut in half, and one of full length whose
    // second half is junk. The last two still begin like a sound database.
    const std::string damaged[] = {"not a database at all", firstPage, firstPage + std::string(firstPage.size(), 'x')};

    for (const std::string& bytes : damaged) {
        WriteFile(database, bytes);
        Launch();
        ExpectError("prefs.db is damaged");
        EXPECT_FALSE(Prefs::Has("ruby"));
        // Written to the fresh store and read back by another run, which shows that saving really
        // works again.
        Prefs::SetInt("ruby", 1);
        Launch();
        EXPECT_EQ(Prefs::GetInt("ruby"), 1);
        Quit();
    }
    for (int i = 0; i < std::ssize(damaged); ++i) {
        // The copies are numbered from 1 in the order of the damage and keep the bytes exactly, so
        // a later one does not replace an earlier one.
        EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", database.string(), i + 1)) == damaged[i]) << i;
    }
}

TEST_F(SavedStateTest, AReadOnlyProfileIsStillRead) {
    SaveRubies();
    fs::permissions(database, fs::perms{0644});
    // With the folder closed to writing, SQLite cannot create its companion files next to the
    // database either.
    fs::permissions(profile.path(), fs::perms{0555});
    {
        // Root passes all permission checks, so the run has to happen as another user. The block
        // ends that before the folder's permissions are put back.
        const AsNobody nobody;
        if (!nobody.Works()) GTEST_SKIP() << "only root can run the app from here";
        Launch();
        EXPECT_EQ(Prefs::GetInt("ruby"), 7);
        PlayWithoutSaving();
        Quit();
    }
    fs::permissions(profile.path(), fs::perms::owner_all);
}

TEST_F(SavedStateTest, AStoreThatCannotBeReadIsSaidSoAndNeverWrittenOver) {
    const fs::path kept = profile.path() / "kept.db", other = profile.path() / "other.db";
    // Returns a function that moves the real store aside and puts links in its place. The list is
    // captured by value because the parameter is gone by the time that function runs.
    const auto hideBehind = [&](const std::vector<std::pair<fs::path, fs::path>>& links) {
        return [&, links] {
            fs::rename(database, kept);
            for (const auto& [link, target] : links) fs::create_symlink(target, link);
        };
    };
    const auto bringBack = [&] {
        fs::remove(database);
        // Only one of the cases creates this link. Removing a path that does not exist does
        // nothing.
        fs::remove(other);
        fs::rename(kept, database);
    };
    const std::string loop = "Too many levels of symbolic links";
    // Spoil runs before the start and mend in the middle of the run. The two loops are a link to
    // itself and a pair of links that point at each other.
    const struct {
        std::string reason;
        std::function<void()> spoil, mend;
    } cases[] = {
        {"Permission denied", [&] { fs::permissions(database, fs::perms::none); },
         [&] { fs::permissions(database, fs::perms{0644}); }},
        {loop, hideBehind({{database, "prefs.db"}}), bringBack},
        {loop, hideBehind({{database, "other.db"}, {other, "prefs.db"}}), bringBack},
    };

    // The other user has to create, rename and delete files here.
    fs::permissions(profile.path(), fs::perms::all);
    const AsNobody nobody;
    if (!nobody.Works()) GTEST_SKIP() << "only root can run the app from here";
    for (const auto& [reason, spoil, mend] : cases) {
        SCOPED_TRACE(reason);
        // Repeated for each case and done as the other user, so that the files belong to the one
        // whose access is then taken away.
        SaveRubies();
        spoil();
        Launch(app::BuildList());
        ExpectError(fmt::format("cannot read {}: {}", database.string(), reason));
        Frames(1);
        EXPECT_EQ(TextOf("Toast"), "Không đọc được dữ liệu đã lưu. Tiến trình lần này sẽ không được lưu.");
        EXPECT_FALSE(Prefs::Has("ruby"));
        Prefs::SetInt("ruby", 8);
        mend();  // a run that has not read the store leaves it alone all the same
        // By now the store could be written again. Saving would put the values of a run that began
        // empty over progress it never saw.
        Prefs::SetInt("level", 2);
        Quit();

        Launch();
        // Still the old value: neither the write before the mending nor the one after it reached
        // the store.
        EXPECT_EQ(Prefs::GetInt("ruby"), 7);
        EXPECT_FALSE(Prefs::Has("level"));
        Quit();
    }
}

TEST_F(SavedStateTest, AProfileThatCannotBeCreatedIsPlayedFromMemory) {
    WriteFile(profile.path() / "file", "");
    // A plain file stands where a parent folder would be needed, so the profile cannot be created.
    options.profile = profile.path() / "file" / "profile";
    Launch();
    PlayWithoutSaving();
}

TEST_F(SavedStateTest, ALockedDatabaseIsNotDamagedAndEachLossIsToldAndMadeUpFor) {
    SaveRubies();
    // The store keeps a write-ahead log, with which this lock stops writers but not readers. That
    // is why the 7 can still be read below.
    auto otherCopy = Meddle("BEGIN EXCLUSIVE");
    Launch();
    EXPECT_EQ(Prefs::GetInt("ruby"), 7);
    PlayWithoutSaving();
    otherCopy.reset();
    Wait(0.5f);
    // No write was made after the lock was gone, so the change that failed was kept and tried
    // again.
    EXPECT_EQ(Stored("ruby"), 8);

    // Saving works again, so a second loss is told as the first was.
    otherCopy = Meddle("BEGIN EXCLUSIVE");
    Prefs::SetInt("ruby", 9);
    Wait(0.5f);
    ExpectError("cannot write");
    otherCopy.reset();
    // The next successful write takes the lost 9 along with it, as the new run below confirms.
    Prefs::SetInt("level", 2);

    Launch();
    EXPECT_EQ(Prefs::GetInt("ruby"), 9);
    EXPECT_EQ(Prefs::GetInt("level"), 2);
}

TEST_F(SavedStateTest, AStoreDeletedInPlayIsMadeAgainWithAllThatTheRunHolds) {
    const fs::path wal = database.string() + "-wal", shm = database.string() + "-shm";
    // From mild to total: the database alone, the database with its companion files, and the whole
    // folder.
    const std::vector<fs::path> deletions[] = {{database}, {database, wal, shm}, {profile.path()}};
    int run = 0;  // the value of each case
    for (const std::vector<fs::path>& deleted : deletions) {
        SCOPED_TRACE(deleted.back());
        // Each case stores its own number, so a value left from the case before cannot pass for a
        // new one.
        ++run;
        Launch();
        // Written by an earlier run. The next run only reads it, yet must hold it well enough to
        // write it back.
        Prefs::SetInt("earlier", run);
        Quit();

        Launch();
        Prefs::SetInt("before", run);
        for (const fs::path& file : deleted) fs::remove_all(file);
        // This write is the one that notices the loss and makes the store again, with all three
        // values.
        Prefs::SetInt("after", run);
        EXPECT_THAT(Take("log"), testing::Contains(testing::HasSubstr(database.string() + " was gone; made it again")));
        Quit();

        // With no write after it, quitting makes it again.
        Launch();
        for (const char* key : {"earlier", "before", "after"}) EXPECT_EQ(Prefs::GetInt(key), run) << key;
        for (const fs::path& file : deleted) fs::remove_all(file);
        Quit();
        Launch();
        for (const char* key : {"earlier", "before", "after"}) EXPECT_EQ(Prefs::GetInt(key), run) << key;
    }
}

TEST_F(SavedStateTest, WhatTheRunDeletedStaysDeletedInTheStoreMadeAgain) {
    SaveRubies();
    Launch();
    Prefs::DeleteAll();
    Prefs::SetInt("level", 2);
    fs::remove(database);  // its log, which holds the deletion, stays
    // Makes the store again from what the run holds. Taking anything from the old store or its log
    // would risk bringing the rubies back.
    Prefs::SetInt("score", 3);
    Quit();

    Launch();
    EXPECT_FALSE(Prefs::Has("ruby"));
    EXPECT_EQ(Prefs::GetInt("level"), 2);
    EXPECT_EQ(Prefs::GetInt("score"), 3);
}

TEST_F(SavedStateTest, AStoreThatCannotBeMadeAgainIsToldAsLostUntilItCanBe) {
    SaveRubies();
    Launch();
    fs::remove_all(profile.path());
    // A plain file in the folder's place keeps the folder from being made again.
    WriteFile(profile.path(), "");  // where the folder was
    Prefs::SetInt("ruby", 8);
    Wait(0.5f);
    ExpectError("cannot write " + database.string());
    fs::remove(profile.path());
    // With the way free again, this write also brings along the 8 that was reported as lost.
    Prefs::SetInt("level", 2);
    Quit();

    Launch();
    EXPECT_EQ(Prefs::GetInt("ruby"), 8);
    EXPECT_EQ(Prefs::GetInt("level"), 2);
}

TEST_F(SavedStateTest, ALockHeldAcrossTheStartCostsNoLaterSave) {
    SaveRubies();
    // Takes the write lock at once, while reading stays possible, so the start must find the 7 and
    // not take the store for damaged.
    auto otherCopy = Meddle("BEGIN IMMEDIATE");
    Launch(app::BuildList());
    EXPECT_EQ(Prefs::GetInt("ruby"), 7);
    Wait(1.5f);  // two seconds in all, with the start's wait for it
    otherCopy.reset();
    Wait(1);
    Prefs::SetInt("ruby", 8);
    // The player must not be told of a loss, since the lock was only slow to go and nothing had
    // failed for good.
    EXPECT_THAT(Texts(), testing::Not(testing::Contains(testing::HasSubstr("Không lưu được"))));
    Quit();  // with nothing said: nothing was lost
    EXPECT_EQ(Stored("ruby"), 8);
}

TEST_F(SavedStateTest, ALogThatCannotBeWrittenSaysSoAndLosesNoProgress) {
    // A folder stands where each log should be, and it is not empty, so it can neither be opened
    // for writing nor simply be removed.
    for (const char* log : {"analytics.jsonl", "reminders.jsonl"}) fs::create_directories(profile.path() / log / "x");
    Launch(app::BuildList());
    Wait(3);
    Tap("EnterMM");
    Prefs::SetInt("ruby", 8);
    Wait(1);
    // Failing to write a log is no loss of progress, so it goes to the journal and not to the
    // player.
    EXPECT_THAT(Texts(), testing::Not(testing::Contains(testing::HasSubstr("Không lưu được"))));
    EXPECT_THAT(
        Take("log"),
        testing::IsSupersetOf({testing::HasSubstr("cannot write " + (profile.path() / "analytics.jsonl").string()),
                               testing::HasSubstr("cannot write " + (profile.path() / "reminders.jsonl").string())}));
    Quit();
    EXPECT_EQ(Stored("ruby"), 8);
}

TEST_F(SavedStateTest, AFileOfTheProfileThatIsNotAPlainOneHangsNothing) {
    for (const char* name : {"prefs.db", "settings.json", "analytics.jsonl", "cache/Vesmir.png.part"}) {
        fs::create_directories((profile.path() / name).parent_path());
        // Opening a pipe for reading blocks until somebody opens its other end, and here nobody
        // does. Any plain open of these files would therefore hang.
        ASSERT_EQ(mkfifo((profile.path() / name).c_str(), 0600), 0) << name;
    }
    const auto play = [this] {
        // The alarm's signal kills the child process, so a hang becomes a failed expectation.
        alarm(20);  // a hang ends the test
        Launch(app::BuildList());
        Wait(3);
        Tap("EnterMM");
        Wait(1);
        Prefs::SetInt("ruby", 8);
        EXPECT_TRUE(WriteFile(profile.path() / "cache/Vesmir.png", "picture"));  // the draft's pipe goes
        EXPECT_EQ(ReadFile(profile.path() / "cache/Vesmir.png"), "picture");
        Quit();
        // The pipe was set aside like a damaged database, and a real store took its place.
        EXPECT_EQ(Stored("ruby"), 8);
        EXPECT_THAT(Take("error"), testing::ElementsAre(testing::HasSubstr("settings.json: the file cannot be read"),
                                                        testing::HasSubstr("prefs.db is damaged")));
        // Failures noted in the child process do not reach the parent, so the exit code has to
        // carry them.
        std::exit(HasFailure() ? 1 : 0);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
}

TEST_F(SavedStateTest, ASettingsFileThatIsAFolderOrALinkLoopIsSaidToBeUnreadable) {
    const fs::path settings = profile.path() / "settings.json";
    for (const bool isLoop : {false, true}) {
        // Clears the folder left by the first round, as a link cannot be created over it.
        fs::remove_all(settings);
        if (isLoop) {
            // The target is resolved from the link's own folder, so the link points at itself.
            fs::create_symlink("settings.json", settings);
        } else {
            fs::create_directory(settings);
        }
        Launch();
        ExpectError("settings.json: the file cannot be read");
    }
}

TEST_F(SavedStateTest, NoWriterFollowsALinkPlantedInTheProfile) {
    const harness::TemporaryFolder outside;
    // Creates a file outside the profile and a link to it at the given place inside. The file
    // outside takes only the last part of the name, so those parts must differ.
    const auto plant = [&](const std::string& name) {
        const fs::path target = outside.path() / fs::path(name).filename();
        WriteFile(target, "someone else's");
        fs::create_directories((profile.path() / name).parent_path());
        fs::create_symlink(target, profile.path() / name);
        return target;
    };
    const fs::path drafts[] = {plant("cache/Vesmir.png.part"), plant("Levels/Sym.lvl.part")};
    const fs::path logs[] = {plant("analytics.jsonl"), plant("reminders.jsonl")};

    Launch();
    // The draft beside the target is a planted link. Writing must succeed all the same, by
    // replacing the link and not by writing through it.
    EXPECT_TRUE(WriteFile(profile.path() / "cache/Vesmir.png", "picture"));
    EXPECT_TRUE(WriteFile(profile.path() / "Levels/Sym.lvl", "level"));
    Analytics::LogEvent("Start");
    ScheduleReminder({});
    for (const fs::path& target : {drafts[0], drafts[1], logs[0], logs[1]})
        EXPECT_EQ(ReadFile(target), "someone else's") << target;
    for (const auto& [name, bytes] : {std::pair{"cache/Vesmir.png", "picture"}, {"Levels/Sym.lvl", "level"}}) {
        // The finished file must be a plain one. A draft link that was merely renamed into place
        // would show here.
        EXPECT_FALSE(fs::is_symlink(profile.path() / name)) << name;
        EXPECT_EQ(ReadFile(profile.path() / name), bytes) << name;
    }
    // The logs are not replaced as the drafts are: writing to them through a link is refused, and
    // each refusal is logged.
    EXPECT_THAT(
        Take("log"),
        testing::IsSupersetOf({testing::HasSubstr("cannot write " + (profile.path() / "analytics.jsonl").string()),
                               testing::HasSubstr("cannot write " + (profile.path() / "reminders.jsonl").string())}));
}

TEST_F(SavedStateTest, AWriteThatMeetsABriefLockLandsSoonAfterOrAtExitWithNoFurtherWrite) {
    SaveRubies();
    Launch();
    auto otherCopy = Meddle("BEGIN IMMEDIATE");
    Prefs::SetInt("ruby", 8);
    otherCopy.reset();
    // The lock is gone by now, so quitting has its chance to write what could not be stored
    // before.
    Quit();  // with nothing said: nothing was lost
    EXPECT_EQ(Stored("ruby"), 8);

    Launch();
    EXPECT_EQ(Prefs::GetInt("ruby"), 8);
    otherCopy = Meddle("BEGIN IMMEDIATE");
    Prefs::SetInt("ruby", 9);
    Wait(0.5f);
    ExpectError("cannot write");
    // The loss has been reported, and a reader from outside still sees the old value.
    EXPECT_EQ(Stored("ruby"), 8);
    otherCopy.reset();
    Wait(1);
    // Stored by the run on its own once the lock was gone, with neither another write nor a quit
    // to prompt it.
    EXPECT_EQ(Stored("ruby"), 9);
    EXPECT_EQ(Prefs::GetInt("ruby"), 9);

    // A lock that is never let go costs the change, and quitting says so.
    Launch();
    otherCopy = Meddle("BEGIN IMMEDIATE");
    Prefs::SetInt("ruby", 10);
    // The lock is still held here, so the last attempt fails as well and the message has to name
    // the key that was lost.
    Quit();
    ExpectError("ruby was not saved");
    otherCopy.reset();
    Launch();
    EXPECT_EQ(Prefs::GetInt("ruby"), 9);
}

TEST_F(SavedStateTest, SettingsAreOverlaidByTheProfileAndThenByTheCommandLine) {
    WriteFile(profile.path() / "settings.json", R"({"ads": "off", "linkGame": "https://a.test"})");
    // The value itself contains an equals sign, so the argument must be split at the first one
    // only.
    options.settings = {"linkGame=https://b.test/?id=1"};
    Launch();
    // Set neither in the profile nor on the command line, so it comes from the defaults.
    EXPECT_EQ(Setting("network"), "online");
    EXPECT_EQ(Setting("ads"), "off");
    EXPECT_EQ(Setting("linkGame"), "https://b.test/?id=1");
    // An unknown name reads as an empty text and logs an error, and the caller can go on.
    EXPECT_EQ(Setting("colour"), "");
    ExpectError("no setting \"colour\"");
}

TEST_F(SavedStateTest, AFaultySettingGetsOneMessageAndCostsNoOther) {
    std::string unknown = R"({"network": "offline")";
    // A hundred thousand unknown names must still give one short message. It names the first three
    // in text order, k0, k1 and k10, and counts the other 99997.
    for (int i = 0; i < 100'000; ++i) unknown += fmt::format(R"(, "k{}": "")", i);
    unknown += "}";
    // In every case the sound parts add up to ads on and network offline, whichever side is at
    // fault. With "ads=maybe", for example, the file supplies the network and the default supplies
    // the ads.
    const struct {
        std::string file, argument, message;
    } cases[] = {
        {R"({"ads": "off")", "network=offline", "settings.json: this is not a well-formed JSON object"},
        {R"(["ads"])", "network=offline", "not a well-formed JSON object"},
        {R"({"ads": false, "network": "offline"})", "ads=on", "\"ads\" takes a text"},
        {R"({"adds": "off", "network": "offline"})", "ads=on", "no setting \"adds\""},
        {R"({"network": "offline"})", "ads=maybe", "--set: \"ads\" takes on|off, not \"maybe\""},
        {R"({"network": "offline"})", "ads", "not KEY=VALUE"},
        {unknown, "ads=on", R"(settings.json: there is no setting "k0", "k1", "k10" and 99997 more; ignoring them)"},
    };
    for (const auto& [file, argument, message] : cases) {
        SCOPED_TRACE(message);
        WriteFile(profile.path() / "settings.json", file);
        options.settings = {argument};
        Launch();
        ExpectError(message);
        EXPECT_EQ(Setting("ads"), "on");
        EXPECT_EQ(Setting("network"), "offline");
    }
}

TEST_F(SavedStateTest, EachNoticeOfTheStartIsSeenInTurn) {
    const std::string settingsNotice = "Cài đặt có lỗi. Phần bị lỗi đã được bỏ qua.";
    const std::string storeNotice = "Dữ liệu đã lưu bị hỏng. Trò chơi sẽ bắt đầu lại từ đầu.";
    // Two separate faults, in the settings and in the store, so that two notices are due at the
    // same start.
    WriteFile(profile.path() / "settings.json", R"({"ads": "off")");
    WriteFile(database, "not a database at all");
    Launch(app::BuildList());
    EXPECT_THAT(Take("error"),
                testing::ElementsAre(testing::HasSubstr("settings.json"), testing::HasSubstr("prefs.db is damaged")));

    Frames(1);
    EXPECT_EQ(TextOf("Toast"), settingsNotice);
    Wait(1.2f);  // one that another waits for is still given a moment to be read
    EXPECT_EQ(TextOf("Toast"), settingsNotice);
    EXPECT_TRUE(WaitUntil([&] { return TextOf("Toast") == storeNotice; }, 1));  // and then makes way
    // Nothing waits behind the second notice, so it stays longer than the first was allowed to.
    Wait(2);
    EXPECT_EQ(TextOf("Toast"), storeNotice);
    EXPECT_TRUE(WaitUntil([] { return !Shows("Toast"); }, 5));
}

TEST_F(SavedStateTest, ANoticeThatIsShowingOrWaitingIsNotQueuedAgain) {
    Launch();
    // The repeats come while the first two notices are still showing or waiting, so they must be
    // dropped.
    for (const char* notice : {"first", "second", "first", "second"}) ShowNotice(notice);
    std::vector<std::string> seen;
    // Becomes empty when the object is destroyed. A notice that stays up for many frames is thus
    // recorded once, while one that came back as a new object would be recorded again.
    Ref<Object> plate;  // the one seen last, until it goes
    WaitUntil(
        [&] {
            if (!plate && Shows("Toast")) {
                plate = FindNamed("Toast");
                seen.push_back(TextOf("Toast"));
            }
            // Never satisfied on purpose, so the watch lasts the full 10 seconds and would catch a
            // late repeat.
            return false;
        },
        10);
    EXPECT_THAT(seen, testing::ElementsAre("first", "second"));
}

}  // namespace
}  // namespace engine
