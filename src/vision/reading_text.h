// A picture's reading as text, the way the reader program hands it to murvel and the window, and the
// checks a reading passes before it counts as a puzzle. No OpenCV: the hosts link this alone.
#pragma once

#include <string>
#include <string_view>

#include "vision/picture_reader.h"

namespace murvel::vision {

// Above 50 megapixels a picture is refused anyway; even uncompressed its file stays below this.
inline constexpr std::size_t kMaxPictureBytes = std::size_t(256) << 20;
// The reader's own limits unless its host asks for others: processor seconds and megabytes of memory.
// A host gives it twice the seconds plus one in wall time before it ends it.
inline constexpr long kReaderSeconds = 20;
inline constexpr long kReaderMegabytes = 3072;

// The limits a host gives the reader: MURVEL_READ_SECONDS and MURVEL_READ_MEGABYTES when set, else the
// ones above.
long readerSeconds();
long readerMegabytes();

// Where murvel-read is: PREFIX/lib/murvelmate beside PREFIX/bin, or the build tree's lib/murvelmate, or
// the program MURVEL_READER names. Empty when it is not there.
std::string readerProgram();

// How a run of the reader ended, as a host tells it apart from an answer.
enum class ReaderEnd : std::uint8_t { answered, missing, crashed, outOfTime, outOfMemory };
// The Dutch message for an end other than answered.
const char* readerEndMessage(ReaderEnd e);

// A person's corrections before the reading counts: the digit of a cell (0 clears it; a new digit is
// printed, one in a pencilled cell stays pencilled) and the group wall right of or below a cell. The
// board is formed again after each; correctionProblem says what keeps it from being a puzzle, in Dutch,
// or is empty.
void correctDigit(PictureReading& r, int cell, int digit);
void toggleWall(PictureReading& r, int cell, bool right);
std::string correctionProblem(const PictureReading& r);

// The first line of every answer; a reader that writes another speaks a language this build does not.
inline constexpr std::string_view kReadingHeader = "murvel-read 1";

// A reading of a board whose groups are all single cells (a framed chessboard) or that has no solution
// with its givens is no puzzle: it becomes a notAPuzzle refusal.
void vetReading(PictureReading& r);

// The reading as lines of text: a refusal with its Dutch message, or the board with where it lay, the
// grid, the doubtful cells, what each cell holds (digit, ink, how sure) and the summary line.
std::string writeReading(const PictureReading& r, std::string_view summary);

// Reads what writeReading wrote, checking every line: r gets the reading and summary its summary line.
// False for a text that is not a whole answer (a reader cut off or out of step); r is then a refusal.
bool parseReading(std::string_view text, PictureReading& r, std::string& summary);

}  // namespace murvel::vision
