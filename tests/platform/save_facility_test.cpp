/*
 * Runs SaveFacility against real files in a temporary folder, with a small text codec as its
 * callback, and checks both the returned values and what is left on disk. A save passes the table
 * to the callback and writes the "data" text it returns; a load hands the file's text back to the
 * callback and returns the decoded table. The recurring rule is that a failed save leaves what
 * stood at the path as it was, and an unreadable record is renamed rather than deleted. The
 * facility's state is static, so a test must call init before it saves or loads.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/SaveFacility.h"
#include "support/TempFolder.h"

using nlohmann::json;
using platform::SaveEvent;
using platform::SaveFacility;

namespace {

// The wall clock is pinned to this second, so the name of a record moved aside is known in
// advance: data.txt.bad-1700000000.
constexpr long long kNow = 1700000000;
// Passed to every init and searched for in every captured log line, so the text has to be one that
// no message would contain by chance.
const std::string kFacilityKey = "2718-not-for-the-log";

// A readable stand-in for the game's codec: "v1:" + JSON text. Anything else does not load.
std::optional<json> codec(const SaveEvent& e) {
  // Returning nothing means refusal: a save then fails, and a load treats the record as
  // unreadable.
  if (e.errorCode) return std::nullopt;
  if (e.name == "save") return json{{"data", "v1:" + e.values.dump()}};
  if (e.name == "load") {
    const std::string data = e.values.at("data").get<std::string>();
    // rfind with position 0 can match only at the very start, which makes this a prefix test.
    if (data.rfind("v1:", 0) != 0) return std::nullopt;
    // Skips the three characters of "v1:". Malformed JSON after the prefix makes parse throw
    // instead of returning nothing; load has to cope with both.
    return json::parse(data.substr(3));
  }
  return std::nullopt;
}

// Fixture that pins the clock, captures the log and records callback events. The tests rely on tmp
// being the facility's data folder without setting it themselves.
class SaveFacilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Device::setWallClockOverride([] { return kNow; });
    platform::Log::setSink([this](const std::string& line) { log.push_back(line); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it is removed before the fixture goes away; a line logged
    // later would otherwise be pushed into a destroyed vector.
    platform::Log::setSink({});
    // Run after every test, so the failure paths are also checked for leaking the key into the
    // log.
    for (const auto& line : log) EXPECT_EQ(line.find(kFacilityKey), std::string::npos) << line;
  }
  void initWith(SaveFacility::Callback callback) { SaveFacility::init(std::move(callback), "data.txt", kFacilityKey); }
  void initWithCodec() {
    initWith([this](const SaveEvent& e) {
      // Recorded before the codec runs, so events also counts the calls that the codec refuses or
      // throws on.
      events.push_back(e);
      return codec(e);
    });
  }

  test_support::TempFolder tmp;
  std::vector<std::string> log;
  std::vector<SaveEvent> events;
};

TEST_F(SaveFacilityTest, RefusesToWorkBeforeInit) {
  EXPECT_FALSE(SaveFacility::isInitialised());
  EXPECT_FALSE(SaveFacility::save(json{{"a", 1}}));
  EXPECT_EQ(SaveFacility::load(), std::nullopt);
  // A refused save must not create a file, though it does have to leave a trace in the log.
  EXPECT_TRUE(tmp.fileNames().empty());
  EXPECT_FALSE(log.empty());
}

TEST_F(SaveFacilityTest, SaveAndLoadPassThroughTheCallback) {
  initWithCodec();
  ASSERT_TRUE(SaveFacility::isInitialised());
  EXPECT_EQ(SaveFacility::filePath(), (tmp.path() / "data.txt").string());
  const json table = {{"music_on", false}, {"ming_ci_", 51326}, {"chezi_yimai_", {true, false}}};
  ASSERT_TRUE(SaveFacility::save(table));
  // The file holds exactly the record's "data".
  EXPECT_EQ(tmp.read("data.txt"), "v1:" + table.dump());
  EXPECT_EQ(SaveFacility::load(), table);

  // Exactly one event per operation: save does not read its record back through the callback.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "save");
  EXPECT_EQ(events[0].values, table);
  EXPECT_FALSE(events[0].errorCode);
  EXPECT_EQ(events[1].name, "load");
  EXPECT_EQ(events[1].values, (json{{"data", "v1:" + table.dump()}}));
}

TEST_F(SaveFacilityTest, BinaryRecordsSurviveUnchanged) {
  // Every byte value once, including NUL, line endings and bytes that are not valid UTF-8.
  // Handling the record as a C string, translating line ends or dumping it as JSON would lose or
  // reject some of them.
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  std::string seen;
  initWith([&](const SaveEvent& e) -> std::optional<json> {
    if (e.name == "save") return json{{"data", bytes}};
    seen = e.values.at("data").get<std::string>();
    return json::object();
  });
  ASSERT_TRUE(SaveFacility::save(json::object()));
  EXPECT_EQ(tmp.read("data.txt"), bytes);
  EXPECT_EQ(SaveFacility::load(), json::object());
  EXPECT_EQ(seen, bytes);
}

TEST_F(SaveFacilityTest, NoFileLoadsNothingAndAsksNoCallback) {
  initWithCodec();
  EXPECT_EQ(SaveFacility::load(), std::nullopt);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(tmp.fileNames().empty());
}

TEST_F(SaveFacilityTest, LeftoverTemporaryFileDoesNotHurt) {
  initWithCodec();
  ASSERT_TRUE(SaveFacility::save(json{{"v", 1}}));
  // The leftover stands beside an intact record, so load must ignore it, and the next save must
  // not trip over it or leave it behind.
  tmp.write("data.txt.tmp", "half a record from a crash");
  EXPECT_EQ(SaveFacility::load(), (json{{"v", 1}}));
  ASSERT_TRUE(SaveFacility::save(json{{"v", 2}}));
  EXPECT_EQ(SaveFacility::load(), (json{{"v", 2}}));
  EXPECT_EQ(tmp.fileNames(), (std::vector<std::string>{"data.txt"}));
}

TEST_F(SaveFacilityTest, RefusedRecordLeavesTheOldFileUntouched) {
  using Reply = std::function<std::optional<json>()>;
  // Empty at first, so the codec answers and a good record gets written. Once set, it answers
  // saves only; loads still go to the codec.
  Reply reply;
  initWith([&](const SaveEvent& e) { return e.name == "save" && reply ? reply() : codec(e); });
  ASSERT_TRUE(SaveFacility::save(json{{"vesk_Jiangquan", 300}}));
  const auto before = tmp.read("data.txt");

  const std::vector<std::pair<const char*, Reply>> refusals = {
      {"nothing", [] { return std::optional<json>(); }},
      {"null", [] { return std::optional<json>(json(nullptr)); }},
      {"a list", [] { return std::optional<json>(json::array({"data"})); }},
      {"data not a text", [] { return std::optional<json>(json{{"data", 5}}); }},
      {"no data", [] { return std::optional<json>(json{{"other", "x"}}); }},
      {"an exception", []() -> std::optional<json> { throw std::runtime_error("cannot encode"); }},
  };
  for (const auto& [what, refusal] : refusals) {
    SCOPED_TRACE(what);
    reply = refusal;
    // Cleared for each case, so that every kind of refusal has to log a line of its own.
    log.clear();
    EXPECT_FALSE(SaveFacility::save(json{{"vesk_Jiangquan", 999}}));
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(tmp.read("data.txt"), before);
    EXPECT_EQ(tmp.fileNames(), (std::vector<std::string>{"data.txt"}));
  }
}

TEST_F(SaveFacilityTest, FailedWriteIsReportedAndLeavesNoTemporaryFile) {
  initWithCodec();
  // Writing a file below data.txt turns data.txt into a folder that is not empty, which a file
  // cannot replace.
  tmp.write("data.txt/occupied", "a folder stands where the file should go");
  EXPECT_FALSE(SaveFacility::save(json{{"v", 1}}));
  EXPECT_EQ(tmp.fileNames(), (std::vector<std::string>{"data.txt"}));
  EXPECT_EQ(tmp.read("data.txt/occupied"), "a folder stands where the file should go");
  EXPECT_FALSE(log.empty());
}

// A disk that fills up in the middle of a write: the old record must survive whole.
TEST_F(SaveFacilityTest, WriteThatFailsHalfWayKeepsTheOldRecord) {
  initWithCodec();
  ASSERT_TRUE(SaveFacility::save(json{{"v", "old"}}));
  const auto before = tmp.read("data.txt");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. With the
  // signal ignored, the write fails with an error that the facility can handle.
  auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, because an unprivileged process could not raise a lowered hard
  // limit again. The old record fits in 64 bytes; the new one, over 4096, does not.
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked later, so that the limit and the signal handler are restored
  // before an expectation can write output or fail.
  const bool savedOk = SaveFacility::save(json{{"v", std::string(4096, 'x')}});
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_FALSE(savedOk);
  EXPECT_EQ(tmp.read("data.txt"), before);
  EXPECT_EQ(tmp.fileNames(), (std::vector<std::string>{"data.txt"}));
  EXPECT_EQ(SaveFacility::load(), (json{{"v", "old"}}));
}

TEST_F(SaveFacilityTest, UnreadableRecordIsMovedAsideNeverDestroyed) {
  initWithCodec();
  tmp.write("data.txt", "garbage from an older build");
  EXPECT_EQ(SaveFacility::load(), std::nullopt);
  const std::string aside = "data.txt.bad-" + std::to_string(kNow);
  EXPECT_EQ(tmp.fileNames(), (std::vector<std::string>{aside}));
  EXPECT_EQ(tmp.read(aside), "garbage from an older build");
  EXPECT_FALSE(log.empty());

  // The next load finds no file; the next save starts afresh.
  EXPECT_EQ(SaveFacility::load(), std::nullopt);
  ASSERT_TRUE(SaveFacility::save(json{{"v", 1}}));
  EXPECT_EQ(SaveFacility::load(), (json{{"v", 1}}));

  // A second bad record within the same second does not overwrite the first.
  tmp.write("data.txt", "more garbage");
  // The clock has not moved, so the plain name is already taken and the second record gets the
  // suffix "-2".
  EXPECT_EQ(SaveFacility::load(), std::nullopt);
  EXPECT_EQ(tmp.read(aside), "garbage from an older build");
  EXPECT_EQ(tmp.read(aside + "-2"), "more garbage");
  EXPECT_FALSE(tmp.exists("data.txt"));
}

TEST_F(SaveFacilityTest, LoadCallbackThatThrowsCountsAsUnreadable) {
  initWith([](const SaveEvent& e) -> std::optional<json> {
    // The exception must not leave load; the record is moved aside just as if the callback had
    // returned nothing.
    if (e.name == "load") return json::parse(e.values.at("data").get<std::string>());  // throws on junk
    return json{{"data", e.values.dump()}};
  });
  tmp.write("data.txt", "{not json");
  EXPECT_EQ(SaveFacility::load(), std::nullopt);
  EXPECT_EQ(tmp.read("data.txt.bad-" + std::to_string(kNow)), "{not json");
}

TEST_F(SaveFacilityTest, EmptyFileIsHandedToTheCallback) {
  initWithCodec();
  // An empty file is not the same as a missing one: the callback is asked, with "" as the data,
  // and its refusal moves the file aside.
  tmp.write("data.txt", "");
  EXPECT_EQ(SaveFacility::load(), std::nullopt);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].values, (json{{"data", ""}}));
  EXPECT_TRUE(tmp.exists("data.txt.bad-" + std::to_string(kNow)));
}

TEST_F(SaveFacilityTest, DataFolderComesFromTheEnvironmentWhenNotSet) {
  // An empty folder name withdraws the explicit choice, which lets the environment variable count.
  SaveFacility::setDataFolder("");
  const std::string folder = (tmp.path() / "env" / "deeper").string();
  ::setenv("LIFETRADER_DATA_DIR", folder.c_str(), 1);
  EXPECT_EQ(SaveFacility::dataFolder(), folder);
  initWithCodec();
  ASSERT_TRUE(SaveFacility::save(json{{"v", 3}}));  // creates the missing folders
  EXPECT_EQ(tmp.read("env/deeper/data.txt"), "v1:{\"v\":3}");
  // The variable is still set here, so this shows that the explicit folder takes precedence.
  SaveFacility::setDataFolder((tmp.path() / "chosen").string());  // the command line wins
  EXPECT_EQ(SaveFacility::filePath(), (tmp.path() / "chosen" / "data.txt").string());
  ::unsetenv("LIFETRADER_DATA_DIR");
}

TEST_F(SaveFacilityTest, ResetForgetsTheSetUpButNotTheFolder) {
  initWithCodec();
  ASSERT_TRUE(SaveFacility::save(json{{"v", 4}}));
  SaveFacility::reset();
  EXPECT_FALSE(SaveFacility::isInitialised());
  EXPECT_FALSE(SaveFacility::save(json{{"v", 5}}));
  EXPECT_EQ(SaveFacility::dataFolder(), tmp.path().string());
  initWithCodec();
  // The file was never touched by reset, nor by the refused save of 5, so the value 4 comes back.
  EXPECT_EQ(SaveFacility::load(), (json{{"v", 4}}));
}

TEST_F(SaveFacilityTest, InitWithoutCallbackOrNameIsRefused) {
  SaveFacility::init({}, "data.txt", kFacilityKey);
  EXPECT_FALSE(SaveFacility::isInitialised());
  SaveFacility::init(codec, "", kFacilityKey);
  EXPECT_FALSE(SaveFacility::isInitialised());
}

// Whatever stands at the save path that is not a file must not block every later save.
TEST_F(SaveFacilityTest, NonRegularFileAtTheSavePathIsMovedAsideAndTheNextSaveWorks) {
  namespace fs = std::filesystem;
  const std::string aside = "data.txt.bad-" + std::to_string(kNow);
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string movedAside;  // what is found moved aside afterwards
    bool staysALink;         // data.txt is still a link after the next save
  };
  const std::vector<Case> cases = {
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, aside, false},
      {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, aside, false},
      // The link is the player's: what it points at is the record.
      {"a link to a folder",
       [](const fs::path& p) {
         // The link is followed and the folder it points at is renamed to folder.bad-1700000000.
         // The link then dangles, so the next save can create a regular file at its target while
         // the link stays.
         fs::create_directory(p.parent_path() / "folder");
         fs::create_directory_symlink(p.parent_path() / "folder", p);
       },
       "folder.bad-" + std::to_string(kNow), true},
      {"a link to itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, aside, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a folder of its own, which the facility then works in; that is why the checks
    // look at folder and not at tmp.
    test_support::TempFolder folder;
    initWithCodec();
    // The save and load that end the previous case have left events behind.
    events.clear();
    c.make(folder.file("data.txt"));
    EXPECT_EQ(SaveFacility::load(), std::nullopt);
    EXPECT_TRUE(events.empty());  // nothing to hand to the callback
    std::error_code ec;
    // symlink_status looks at the entry itself. Following the link that points to itself would
    // give an error instead of showing that it was moved.
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder.file(c.movedAside), ec))) << "nothing moved aside";
    ASSERT_TRUE(SaveFacility::save(json{{"v", 7}}));
    EXPECT_EQ(fs::is_symlink(folder.file("data.txt")), c.staysALink);
    EXPECT_EQ(SaveFacility::load(), (json{{"v", 7}}));
  }
}

TEST_F(SaveFacilityTest, AFolderMovedAsideKeepsWhatItHeld) {
  // The folder is not empty, so moving it aside has to carry its contents along.
  tmp.write("data.txt/inside.txt", "kept");
  initWithCodec();
  EXPECT_EQ(SaveFacility::load(), std::nullopt);
  EXPECT_EQ(tmp.read("data.txt.bad-" + std::to_string(kNow) + "/inside.txt"), "kept");
}

// A player who keeps the save elsewhere (a synced folder, say) links data.txt to it.
TEST_F(SaveFacilityTest, ALinkedSaveFileIsWrittenThroughToItsTargetAndTheLinkStays) {
  namespace fs = std::filesystem;
  for (const bool relative : {false, true}) {
    SCOPED_TRACE(relative ? "relative link" : "absolute link");
    test_support::TempFolder folder;
    initWithCodec();
    folder.write("elsewhere/real.txt", "v1:{\"v\":\"old\"}");
    // A relative target counts from the folder that holds the link, not from the working
    // directory, so the facility has to resolve it that way.
    fs::create_symlink(relative ? fs::path("elsewhere/real.txt") : folder.file("elsewhere/real.txt"),
                       folder.file("data.txt"));
    EXPECT_EQ(SaveFacility::load(), (json{{"v", "old"}}));
    ASSERT_TRUE(SaveFacility::save(json{{"v", "new"}}));
    EXPECT_TRUE(fs::is_symlink(folder.file("data.txt")));
    EXPECT_EQ(folder.read("elsewhere/real.txt"), "v1:{\"v\":\"new\"}");
    EXPECT_EQ(SaveFacility::load(), (json{{"v", "new"}}));
    // Written beside the target: no temporary file is left in either folder.
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"data.txt", "elsewhere"}));
    // The only entry is real.txt. The old record was readable, so there is no .bad- copy either.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.file("elsewhere")), fs::directory_iterator()), 1);
  }
}

TEST_F(SaveFacilityTest, ADanglingLinkIsNoRecordYetAndTheFirstSaveCreatesItsTarget) {
  namespace fs = std::filesystem;
  initWithCodec();
  // The target's folder exists but the target does not, so the link leads nowhere. Load must treat
  // that as having no record and leave the link in place for the save to write through.
  fs::create_directory(tmp.file("elsewhere"));
  fs::create_symlink(tmp.file("elsewhere/real.txt"), tmp.file("data.txt"));
  EXPECT_EQ(SaveFacility::load(), std::nullopt);
  ASSERT_TRUE(SaveFacility::save(json{{"v", 1}}));
  EXPECT_TRUE(fs::is_symlink(tmp.file("data.txt")));
  EXPECT_EQ(tmp.read("elsewhere/real.txt"), "v1:{\"v\":1}");
}

TEST_F(SaveFacilityTest, AnUnreadableLinkedRecordIsMovedAsideBesideItsTarget) {
  namespace fs = std::filesystem;
  initWithCodec();
  tmp.write("elsewhere/real.txt", "garbage");
  fs::create_symlink(tmp.file("elsewhere/real.txt"), tmp.file("data.txt"));
  EXPECT_EQ(SaveFacility::load(), std::nullopt);
  // The aside name is built from the target's path, not the link's, so the bad record stays in the
  // folder where the player keeps it.
  EXPECT_EQ(tmp.read("elsewhere/real.txt.bad-" + std::to_string(kNow)), "garbage");
  ASSERT_TRUE(SaveFacility::save(json{{"v", 2}}));
  EXPECT_TRUE(fs::is_symlink(tmp.file("data.txt")));
  EXPECT_EQ(tmp.read("elsewhere/real.txt"), "v1:{\"v\":2}");
}

// The game writes a few hundred bytes; a file of many megabytes is not one of ours and must not
// cost the memory and time of reading and decoding it.
TEST_F(SaveFacilityTest, AFileOverTheSizeLimitIsMovedAsideUnread) {
  initWithCodec();
  // The 5 makes room for the prefix "v1:" (3) and the two quotes, so the record is exactly as long
  // as the limit, which still has to load.
  const std::string atLimit = "v1:\"" + std::string(SaveFacility::kMaxRecordBytes - 5, 'x') + "\"";
  ASSERT_EQ(atLimit.size(), SaveFacility::kMaxRecordBytes);
  tmp.write("data.txt", atLimit);
  EXPECT_TRUE(SaveFacility::load().has_value());
  EXPECT_EQ(events.size(), 1u);

  // One byte over the limit. JSON allows trailing blanks, so the codec would accept this text, and
  // only the size check can make the load fail.
  const std::string over = atLimit + " ";
  tmp.write("data.txt", over);
  EXPECT_EQ(SaveFacility::load(), std::nullopt);
  EXPECT_EQ(events.size(), 1u);  // never handed to the callback
  EXPECT_FALSE(tmp.exists("data.txt"));
  EXPECT_EQ(tmp.read("data.txt.bad-" + std::to_string(kNow)), over);
}

}  // namespace
