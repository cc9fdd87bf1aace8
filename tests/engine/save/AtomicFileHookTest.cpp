// The operation hook the crash test stops the game with: every disk step announced before and
// after, in the order it runs, and a hook that disturbs errno changes no outcome.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "SaveTestFolder.h"
#include "engine/save/AtomicFile.h"

namespace {

using engine::AtomicFile;
using Op = AtomicFile::Operation;

struct Seen {
    Op op;
    std::string name;  // file name only
    bool done;
    bool hasBytes;
    bool operator==(const Seen&) const = default;
};
std::vector<Seen> g_seen;

void Record(const AtomicFile::Event& e) {
    g_seen.push_back({e.operation, e.path.filename().string(), e.done, e.bytes != nullptr});
    errno = EIO;  // a hook may well leave errno changed
}

class AtomicFileHookTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen.clear();
        AtomicFile::SetOperationHookForTests(&Record);
    }
    void TearDown() override { AtomicFile::SetOperationHookForTests(nullptr); }
    engine::testing_save::TestFolder folder_;
};

TEST_F(AtomicFileHookTest, EachStepIsAnnouncedBeforeAndAfterInTheOrderItRuns) {
    const auto file = folder_.path() / "store";
    const std::string folderName = folder_.path().filename().string();
    AtomicFile::WriteOptions backup;
    backup.keepBackup = true;
    std::string error;
    // The first write has no backup to drop: the unlink meets ENOENT, which must still read as
    // "nothing there" though the hook changed errno.
    ASSERT_TRUE(AtomicFile::Write(file, "one", backup, error)) << error;
    ASSERT_TRUE(AtomicFile::Write(file, "two", backup, error)) << error;
    ASSERT_TRUE(AtomicFile::ReadAll(file, error));
    ASSERT_TRUE(AtomicFile::MoveAside(file, error));

    std::vector<Seen> expected;
    auto both = [&](Op op, const std::string& name, bool bytes = false) {
        expected.push_back({op, name, false, bytes});
        expected.push_back({op, name, true, bytes});
    };
    both(Op::Write, "store", true);
    both(Op::Unlink, "store.bak");
    both(Op::Rename, "store");
    both(Op::SyncFolder, folderName);
    both(Op::Write, "store", true);
    both(Op::Unlink, "store.bak");
    both(Op::Link, "store.bak");
    both(Op::Rename, "store");
    both(Op::SyncFolder, folderName);
    both(Op::Read, "store");
    both(Op::Link, "store.corrupt-1");
    both(Op::Unlink, "store");
    both(Op::SyncFolder, folderName);
    EXPECT_EQ(g_seen, expected);
    EXPECT_EQ(engine::testing_save::ReadBytes(folder_.path() / "store.corrupt-1"), "two");
    EXPECT_EQ(engine::testing_save::ReadBytes(folder_.path() / "store.bak"), "one");
}

}  // namespace
