#include "engine/host/SystemBox.h"

#include <array>
#include <atomic>
#include <csignal>

#include <SDL.h>
#include <langinfo.h>
#include <locale.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Utf8.h"

namespace {

constexpr std::array EndingSignals = {SIGINT, SIGTERM, SIGHUP};

/// What the game and the box's process both see, in memory that the fork shares rather than copies.
struct BoxProcess {
    std::atomic<pid_t> game = 0;  // while a box is up
    std::atomic<pid_t> box = 0;   // once the process that shows it is forked
    std::atomic<bool> isEnded = false;
};
static_assert(std::atomic<pid_t>::is_always_lock_free);

BoxProcess* shared = nullptr;  // mapped for the first box

/// Run in each process forked while a box is up: SDL's, which shows it, and any that SDL starts in its stead when that
/// one fails. The game's end, however it comes, ends it: the death signal covers a kill that nothing can catch, and
/// the parent is looked at once it is set, in case the game has gone already.
void EndWithTheGame() {
    if (!shared || shared->game == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    shared->box = getpid();
    if (getppid() != shared->game || shared->isEnded) _exit(EXIT_FAILURE);
}

/// Both processes have this handler, so a signal to either ends the box. Each side writes before it reads what the
/// other writes, so a signal that comes as the box's process starts is seen by one of them.
void EndBox(int) {
    shared->isEnded = true;
    if (const pid_t box = shared->box; box > 0) kill(box, SIGKILL);
}

BoxProcess* MapShared() {
    void* memory = mmap(nullptr, sizeof(BoxProcess), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return nullptr;
    pthread_atfork(nullptr, nullptr, EndWithTheGame);
    return new (memory) BoxProcess;
}

/// Wide and full-width characters take two columns of the box's fixed fonts.
int Columns(std::string_view text) {
    int columns = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const int width = u_getIntPropertyValue(static_cast<UChar32>(Utf8::Next(text, offset)), UCHAR_EAST_ASIAN_WIDTH);
        columns += width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
    }
    return columns;
}

/// A word too long for a line, on lines of its own.
std::vector<std::string_view> BreakWord(std::string_view word, int columns) {
    const std::vector<bool> breaks = FindLineBreaks(word);
    std::vector<std::string_view> lines;
    std::size_t start = 0, lastBreak = 0;
    for (std::size_t offset = 0; offset < word.size();) {
        if (offset > start && breaks[offset]) lastBreak = offset;
        std::size_t next = offset;
        Utf8::Next(word, next);
        if (offset > start && Columns(word.substr(start, next - start)) > columns) {
            const std::size_t end = lastBreak > start ? lastBreak : offset;
            lines.push_back(word.substr(start, end - start));
            start = end;
        } else {
            offset = next;
        }
    }
    lines.push_back(word.substr(start));
    return lines;
}

bool IsUtf8Locale() {
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", nullptr);
    if (!locale) return false;
    const bool isUtf8 = std::string_view(nl_langinfo_l(CODESET, locale)) == "UTF-8";
    freelocale(locale);
    return isUtf8;
}

}  // namespace

std::string SystemBox::BreakLines(std::string_view text, int columns) {
    std::string lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line;
        const auto endLine = [&] { lines += std::exchange(line, {}) + '\n'; };
        for (const std::string_view word : Split(text.substr(start, end - start), " ")) {
            const int width = Columns(word);
            if (!line.empty() && Columns(line) + 1 + width <= columns) {
                line += ' ';
                line += word;
                continue;
            }
            if (!line.empty()) endLine();
            if (width <= columns) {
                line = word;
                continue;
            }
            const std::vector<std::string_view> pieces = BreakWord(word, columns);
            for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
                line = pieces[i];
                endLine();
            }
            line = pieces.back();
        }
        endLine();
        start = end + 1;
    }
    lines.pop_back();
    return lines;
}

bool SystemBox::CanDraw(std::string_view text) {
    // Out of a UTF-8 locale, the box draws a line only as far as its first character outside ASCII.
    const bool isUtf8 = IsUtf8Locale();
    for (std::size_t offset = 0; offset < text.size();) {
        const auto character = static_cast<UChar32>(Utf8::Next(text, offset));
        if (character < 0x80) continue;
        if (!isUtf8) return false;
        // These read right one character to a cell. Thai does not: its vowel and tone marks, which stand over and
        // under a letter, would each take a cell of their own.
        UErrorCode status = U_ZERO_ERROR;
        switch (uscript_getScript(character, &status)) {
            case USCRIPT_COMMON:
            case USCRIPT_LATIN:
            case USCRIPT_HAN:
            case USCRIPT_HIRAGANA:
            case USCRIPT_KATAKANA:
            case USCRIPT_HANGUL: break;
            default: return false;
        }
    }
    return true;
}

void SystemBox::Show(const std::string& title, const std::string& text, const std::string& plainText) {
    const std::string lines = BreakLines(plainText.empty() || CanDraw(text) ? text : plainText, LineColumns);
    if (!shared) shared = MapShared();
    std::array<struct sigaction, EndingSignals.size()> kept{};
    if (shared) {
        shared->box = 0;
        shared->isEnded = false;
        shared->game = getpid();
        struct sigaction ending {};
        ending.sa_handler = EndBox;
        sigemptyset(&ending.sa_mask);
        for (std::size_t i = 0; i < EndingSignals.size(); ++i) {
            // A signal that is ignored, as SIGHUP under nohup, stays so.
            sigaction(EndingSignals[i], nullptr, &kept[i]);
            if (kept[i].sa_handler != SIG_IGN) sigaction(EndingSignals[i], &ending, nullptr);
        }
    }
    // Centred on the game's window, as it would be with one, a box runs off the screen where the window is narrower
    // than the box or near the screen's edge. Without a window manager, SDL even counts the window's place twice.
    const int shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr);
    if (shared) {
        for (std::size_t i = 0; i < EndingSignals.size(); ++i) sigaction(EndingSignals[i], &kept[i], nullptr);
        shared->game = 0;
        if (shared->isEnded) return;
    }
    if (shown != 0) Log::Notice("Cannot show a message box: {}", SDL_GetError());
}
