// Booklets of puzzles: a title page, the puzzles a few to a page with number, level and code, and their
// solutions at the back, all drawn by the print renderer onto PDF pages.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "files/puzzle_booklet.h"
#include "windows/print/print_page.h"

class QIODevice;

namespace murvel {

enum class BookletPaper : std::uint8_t { a4, letter };

struct BookletLayout {
  QString title;
  QString date;     // as printed on the title page, YYYY-MM-DD; it is the file's stamp too
  int perPage = 4;  // 1, 2, 4 or 6
  BookletPaper paper = BookletPaper::a4;
};

inline constexpr int kBookletSolutionsPerPage = 12;

// Pages a booklet of count puzzles has: the title page, the puzzle pages, the solution pages.
int bookletPages(int count, int perPage);

// The print renderer's state for puzzle index (0-based) of the booklet, or its solution, on a page of
// width x height pixels at 600 per inch: where it is drawn, at which scale.
PrintState bookletSlotState(const Board& b, const BookletLayout& layout, int index, bool solution, int width,
                            int height);

// Writes the booklet as PDF. The same puzzles and layout give the same bytes. False when there is no
// puzzle, the layout is not one of those above, or the device refused.
bool writeBooklet(const std::vector<BookletPuzzle>& puzzles, const BookletLayout& layout, QIODevice& device);

}  // namespace murvel
