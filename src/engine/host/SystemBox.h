#pragma once

#include <string>
#include <string_view>

/// The system's message box, which holds the program until the player closes it. On X11, SDL shows it from a process
/// of its own, forked for it, which draws each character in a cell of its own in the X server's fonts, with no shaping,
/// lays each line of the text on one line of the box however long it is, and centres the box on its parent window.
namespace SystemBox {

/// The widest line, in columns. A character of Chinese, Japanese or Korean takes two.
constexpr int LineColumns = 60;

/// `text` in lines of `columns` at most. A word that does not fit on what is left of a line starts the next one, and
/// one too long for any line, such as a long path, is broken where Unicode allows, or anywhere if nowhere would do.
std::string BreakLines(std::string_view text, int columns);

/// Whether the box draws `text` as it should: its scripts are drawn one character to a cell, and the locale in which
/// the box runs can encode them.
bool CanDraw(std::string_view text);

/// Shows `text` in lines of `LineColumns`, or `plainText` where the box cannot draw `text`, in the middle of the
/// screen. Returns once it is closed. SIGINT, SIGTERM and SIGHUP close it, and the end of the program ends its process.
void Show(const std::string& title, const std::string& text, const std::string& plainText);

}  // namespace SystemBox
