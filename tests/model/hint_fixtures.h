// Helpers for hint tests: setting cell contents from a picture and reading hint lists back as text.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "board_pictures.h"
#include "model/hints.h"

namespace murvel::test {

// A 7 by 7 puzzle with six givens that the hints solve on their own.
inline const std::vector<std::string> kSevenGroups = {"aabbbcc", "aaabbcc", "ddeeecf", "gddhhff",
                                                      "gghhhfi", "ggjiiii", "jjjjkkk"};
inline const std::vector<std::string> kSevenSolution = {"4324121", "2515343", "3432151", "5214323",
                                                        "3452141", "2134352", "5421213"};
inline const std::vector<std::string> kSevenGivens = {"4..41..", ".....4.", ".......", ".2.....",
                                                      ".......", ".......", "5......"};

// One token per cell, separated by spaces:
//   "."   given 1 (a filled cell that no finder uses)
//   "g3"  given digit 3, "e3" entered digit 3
//   "135" empty with those options, "-" empty without options
//   "*"   left as it is
inline void setCells(Board& b, const std::vector<std::string>& rows) {
  ASSERT_EQ(int(rows.size()), b.vCount) << "picture has the wrong number of rows";
  for (int y = 0; y < b.vCount; ++y) {
    std::istringstream in(rows[y]);
    std::string tok;
    for (int x = 0; x < b.hCount; ++x) {
      ASSERT_TRUE(bool(in >> tok)) << "row " << y << " is short";
      TCell& cell = b.cells[cellAt(b, x, y)];
      if (tok == "*") continue;
      if (tok == "." || tok[0] == 'g' || tok[0] == 'e') {
        const int d = tok == "." ? 1 : tok[1] - '0';
        cell.status = tok[0] == 'e' ? csEntered : csGiven;
        cell.digit = std::uint8_t(d);
        cell.options = digitBit(d);
        continue;
      }
      cell.status = csEmpty;
      cell.digit = 0;
      cell.options = 0;
      if (tok == "-") continue;
      for (char ch : tok) cell.options |= digitBit(ch - '0');
    }
    EXPECT_FALSE(bool(in >> tok)) << "row " << y << " is long";
  }
}

// Entries 1..6 as "cell:green/red", "." for an unused entry.
inline std::string marksText(const HintList& list) {
  std::string s;
  for (int e = 1; e <= kHintListSize; ++e) {
    if (e > 1) s += ' ';
    if (list[e].cell == 0) {
      s += '.';
    } else {
      s += std::to_string(list[e].cell) + ':' + optionDigits(list[e].green) + '/' + optionDigits(list[e].red);
    }
  }
  return s;
}

}  // namespace murvel::test
