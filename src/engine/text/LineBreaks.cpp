/*
 * Marks the byte offsets at which a line of UTF-8 text may break, using ICU's line rules but
 * keeping Korean words whole.
 */
#include "engine/text/LineBreaks.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

#include "engine/text/Utf8.h"

namespace {

// ICU allows a break between Hangul syllables; this finds the ones inside a word. A percent sign
// counts as part of the word before it, so "100%" stays with a Hangul ending.
bool SplitsKoreanWord(std::string_view text, std::size_t offset) {
    if (offset == 0 || offset == text.size()) return false;
    std::size_t previous = Utf8::Previous(text, offset);
    const auto before = static_cast<UChar32>(Utf8::Next(text, previous));
    const auto after = static_cast<UChar32>(Utf8::Next(text, offset));
    return !u_isUWhiteSpace(before) &&
           (uscript_hasScript(after, USCRIPT_HANGUL) || uscript_hasScript(before, USCRIPT_HANGUL)) &&
           (u_isalnum(after) && (u_isalnum(before) || before == '%'));
}

UBreakIterator* SharedIterator() {
    UErrorCode status = U_ZERO_ERROR;
    // Opened on the first call and reused with a new text each time; null if opening failed.
    static const icu::LocalUBreakIteratorPointer iterator(ubrk_open(UBRK_LINE, "", nullptr, 0, &status));
    return iterator.getAlias();
}

}  // namespace

std::vector<bool> FindLineBreaks(std::string_view text) {
    // One entry per byte offset, including the end of the text. On failure all stay false, so no
    // break is offered.
    std::vector<bool> breaks(text.size() + 1);
    UBreakIterator* iterator = SharedIterator();
    if (!iterator) return breaks;

    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer view(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    ubrk_setUText(iterator, view.getAlias(), &status);
    if (U_FAILURE(status)) return breaks;
    for (int offset = ubrk_first(iterator); offset != UBRK_DONE; offset = ubrk_next(iterator)) {
        // The offsets are UTF-8 bytes, as the iterator reads the text through a UText. Both ends
        // of the text are marked as breaks.
        breaks[offset] = !SplitsKoreanWord(text, offset);
    }
    return breaks;
}
