#include <gtest/gtest.h>

#include "engine/base/TempFolder.h"
#include "engine/host/Host.h"
#include "platform/local/AnalyticsFile.h"
#include "support/OddFiles.h"

namespace {

namespace fs = std::filesystem;

// The events are written in the data folder, where anything may stand in the place of their files. A named pipe would
// hold the game up until something read it, and a full file's rename would replace whatever is where the old one goes.
// Such events are lost, and what stands there stays as it was.
TEST(AnalyticsFileTest, WritesToNothingButAFileAndReplacesNothingElse) {
    const TempFolder folder;
    const Host host(std::nullopt);
    const Path nodes = folder.Root() / "nodes";
    fs::create_directories(nodes);
    const std::string fullFile(AnalyticsFile::MaxFileSize, 'x');
    Untried untried;
    for (const OddFile& odd : OddFile::All()) {
        if (odd.words.find("/dev/") != std::string_view::npos) continue;  // a fault must not reach the system's
        // A link in the old file's place is replaced as a link, which leaves what it names as it was.
        const bool isLink = odd.words.starts_with("it links");
        for (const std::string_view name : {"analytics.jsonl", "analytics.old.jsonl"}) {
            if (isLink && name == "analytics.old.jsonl") continue;
            SCOPED_TRACE(fmt::format("{} as {}", odd.name, name));
            for (const auto& entry : fs::directory_iterator(folder.Root())) {
                if (entry.path() != nodes) fs::remove_all(entry.path());
            }
            if (name == "analytics.old.jsonl") folder.Write("analytics.jsonl", fullFile);
            if (const std::string why = odd.make(folder.Root() / name, nodes); !why.empty()) {
                untried.Add(odd.name, why);
                continue;
            }
            const auto before = Survey(folder.Root());
            EXPECT_EQ(InCopy([&] {
                          AnalyticsFile(folder.Root()).LogEvent("Battle", {});
                          return std::string("(logged)");
                      }),
                      "(logged)");
            EXPECT_EQ(Survey(folder.Root()), before);
        }
    }
    if (!untried.IsEmpty()) GTEST_SKIP() << untried.Said();
}

}  // namespace
