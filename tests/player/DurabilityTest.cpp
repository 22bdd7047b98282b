// Whatever happens to the process or the disk, the next start has the last save or the one before it.

#include <atomic>
#include <csignal>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "battle/flow/PlayManager.h"
#include "engine/host/Random.h"
#include "player/UserDataManager.h"
#include "player/record/UserDatas.h"
#include "support/GameFixture.h"
#include "support/KilledCopy.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

/// While it lives, a write fails after a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit full{100, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _limit;
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, no file can be made or replaced in a folder, not even by root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(Path folder) : _folder(std::move(folder)) { SetWritable(false); }
    ~ReadOnlyFolder() { SetWritable(true); }

private:
    void SetWritable(bool isWritable) const {
        permissions(_folder, fs::perms::owner_write, isWritable ? fs::perm_options::add : fs::perm_options::remove);
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
        __user_cap_data_struct powers[2]{};
        syscall(SYS_capget, &header, powers);
        powers[0].effective = powers[0].permitted & ~(isWritable ? 0u : CAP_TO_MASK(CAP_DAC_OVERRIDE));
        syscall(SYS_capset, &header, powers);
    }

    Path _folder;
};

class Durability : public GameFixture {
protected:
    void SetUp() override {
        StartInStage();
        Save();
        EndGame();
    }

    /// Saves are numbered in a pity counter that no gacha uses.
    static int& SaveNumber() { return UserDataManager::Instance().UserData->GachaCount_01[-1]; }

    void Save() {
        ++SaveNumber();
        UserDataManager::Instance().OnSave(false, 0);
        RunFrames();
    }

    void StartAgain() {
        StartGame();
        RunUntil([] { return UserDataManager::IsLoad() && UserDataManager::Instance().UserData; });
        EXPECT_FALSE(UserDataManager::Instance().IsNewUser);
    }

    template <class Fault, class... Arguments>
    void ExpectToOutlast(const Arguments&... arguments) {
        StartAgain();
        {
            const Fault fault(arguments...);
            Save();
            StartAgain();
            Save();
            EndGame();
        }
        EXPECT_THAT(log.TakeOtherLines(), HasSubstr("Cannot save"));
        StartAgain();
        EXPECT_EQ(SaveNumber(), 1);

        // A save that failed is made up for as soon as the disk allows.
        {
            const Fault fault(arguments...);
            Save();
        }
        const auto stale = ReadFile(data.Root() / "prefs.json");
        RunUntil([&] { return ReadFile(data.Root() / "prefs.json") != stale; });
        EXPECT_NE(ReadFile(data.Root() / "prefs.json"), stale);
        EndGame();

        // The backup that stands in for a damaged file cannot be written back at first.
        fs::copy_file(data.Root() / "prefs.json", data.Root() / "prefs.backup1.json",
                      fs::copy_options::overwrite_existing);
        data.Write("prefs.json", "{");
        {
            const Fault fault(arguments...);
            StartAgain();
            EndGame();
        }
        StartAgain();
        EXPECT_EQ(SaveNumber(), 2);
    }
};

TEST_F(Durability, OutlastsAFullDisk) {
    ExpectToOutlast<FullDisk>();
}

TEST_F(Durability, OutlastsAReadOnlyFolder) {
    ExpectToOutlast<ReadOnlyFolder>(data.Root());
}

TEST_F(Durability, OutlastsBeingKilledInBattle) {
    SharedWithCopy<std::atomic<int>> lastFinished;
    RandomStream random(1);

    for (int round = 0; round < 8; ++round) {
        *lastFinished = 0;
        // It saves in every frame, so that most kills land in the middle of a write.
        const auto play = [&] {
            StartAgain();
            RunUntil([] { return PlayManager::Instance().IsLobby(); });
            PlayManager::Instance().OnStartGame();
            for (;; *lastFinished = SaveNumber()) Save();
        };
        const std::chrono::microseconds delay(random.Range(0, 50'000));
        ASSERT_NO_FATAL_FAILURE(KillOnceReady(
            play, [&] { return *lastFinished != 0; }, delay));

        // The file is written on another thread, so the save whose frame has ended may still be on its way, with the
        // one before it on disk. A new write waits for the last.
        StartAgain();
        EXPECT_THAT(SaveNumber() - *lastFinished, testing::AnyOf(-1, 0, 1));
        EndGame();
    }
    EXPECT_THAT(log.TakeOtherLines(), testing::Not(HasSubstr("damaged")));
}

}  // namespace
