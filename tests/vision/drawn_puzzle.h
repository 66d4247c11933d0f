// A second, simple drawing of a puzzle with OpenCV, in several styles, and the distortions of a photo.
#pragma once

#include <cmath>
#include <opencv2/imgproc.hpp>
#include <random>
#include <string>
#include <vector>

#include "model/board.h"
#include "vision/picture_codec.h"
#include "vision/picture_reader.h"

namespace murvel::vision::test {

// An 8-bit three-channel picture as the codec takes it.
inline RawPicture toRaw(const cv::Mat& bgr) {
  RawPicture r;
  r.width = bgr.cols;
  r.height = bgr.rows;
  // The bytes are copied below in one run of total() * 3, which needs rows without gaps between
  // them. A view into a larger picture has such gaps, so it is cloned into packed rows first.
  const cv::Mat whole = bgr.isContinuous() ? bgr : bgr.clone();
  r.bgr.assign(whole.data, whole.data + whole.total() * 3);
  return r;
}

inline std::vector<std::uint8_t> png(const cv::Mat& bgr) {
  return encodePng(toRaw(bgr));
}

struct DrawStyle {
  std::string name;
  int cell = 40;
  int thin = 1;
  int thick = 4;
  cv::Scalar paper{255, 255, 255};
  cv::Scalar thinInk{140, 140, 140};
  cv::Scalar thickInk{0, 0, 0};
  cv::Scalar digitInk{0, 0, 0};
  int font = cv::FONT_HERSHEY_SIMPLEX;
  int fontWeight = 2;
  bool tinted = false;  // groups on pastel backgrounds, every line thin
};

struct Distortion {
  std::string name;
  double angle = 0;        // degrees
  double perspective = 0;  // corner shift, share of the board's side
  double blur = 0;         // sigma in pixels
  double noise = 0;        // sigma in grey levels
  int jpeg = 0;            // quality, 0 for none
  bool marginText = false;
  bool unevenLight = false;
};

inline bool sameGroup(const Board& b, int c, int d) {
  return b.cells[std::size_t(c)].group == b.cells[std::size_t(d)].group;
}

inline cv::Mat drawPuzzle(const Board& b, const DrawStyle& s) {
  const int cols = b.hCount, rows = b.vCount, cell = s.cell;
  // The margin is a cell and a half on each side, 60 pixels for a cell of 40. The grid below
  // starts at (pad, pad).
  const int pad = 3 * cell / 2;
  cv::Mat img(rows * cell + 2 * pad, cols * cell + 2 * pad, CV_8UC3, s.paper);
  // Cells are numbered from 1, row by row, so slot 0 is skipped: on a board 6 wide, row 1 and
  // column 2 give cell 9.
  auto at = [&](int r, int c) { return std::size_t(r * cols + c + 1); };
  if (s.tinted) {
    // Pastel tints, neighbouring groups never alike.
    const cv::Scalar tints[] = {{200, 230, 255}, {255, 215, 200}, {205, 250, 205},
                                {250, 200, 240}, {190, 245, 250}, {235, 235, 235}};
    // Indexed by group number from 1; -1 marks a group that has no tint yet.
    std::vector<int> colour(std::size_t(b.groupCount) + 1, -1);
    // Greedy colouring in order of group number. Each group looks at the cells sharing an edge
    // with its own and notes the tints already given there; groups still at -1 do not count.
    for (int g = 1; g <= b.groupCount; ++g) {
      bool used[6] = {};
      for (int c = 1; c <= cols * rows; ++c) {
        if (b.cells[std::size_t(c)].group != g) continue;
        for (int d = 1; d <= cols * rows; ++d) {
          const int dr = std::abs((c - 1) / cols - (d - 1) / cols),
                    dc = std::abs((c - 1) % cols - (d - 1) % cols);
          const int og = b.cells[std::size_t(d)].group;
          if (dr + dc == 1 && og != g && colour[std::size_t(og)] >= 0) used[colour[std::size_t(og)]] = true;
        }
      }
      // The lowest unused tint wins: with 0, 1 and 3 taken, k becomes 2. The bound of 5 keeps k
      // inside the six tints.
      int k = 0;
      while (k < 5 && used[k]) ++k;
      colour[std::size_t(g)] = k;
    }
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c)
        cv::rectangle(img, cv::Rect(pad + c * cell, pad + r * cell, cell, cell),
                      tints[colour[b.cells[at(r, c)].group]], cv::FILLED);
  }
  // A bar centred on x that runs on by about half its width past both ends, so that bars meeting
  // at a corner leave no notch. With w = 4 and x = 100 it covers columns 98 to 101.
  auto vline = [&](int x, int y0, int y1, int w, const cv::Scalar& ink) {
    cv::rectangle(img, cv::Rect(x - w / 2, y0 - w / 2, w, y1 - y0 + w), ink, cv::FILLED);
  };
  auto hline = [&](int y, int x0, int x1, int w, const cv::Scalar& ink) {
    cv::rectangle(img, cv::Rect(x0 - w / 2, y - w / 2, x1 - x0 + w, w), ink, cv::FILLED);
  };
  // The whole thin grid goes down first; the group borders and the frame are then painted over it.
  for (int c = 0; c <= cols; ++c) vline(pad + c * cell, pad, pad + rows * cell, s.thin, s.thinInk);
  for (int r = 0; r <= rows; ++r) hline(pad + r * cell, pad, pad + cols * cell, s.thin, s.thinInk);
  // In the tinted style a group border looks like any other inner line, so the tint alone tells
  // groups apart.
  const int border = s.tinted ? s.thin : s.thick;
  const cv::Scalar borderInk = s.tinted ? s.thinInk : s.thickInk;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int x = pad + c * cell, y = pad + r * cell;
      // Looking only right and down meets each inner edge once. The bounds are tested first, so no
      // cell past the last column or row is read.
      if (c + 1 < cols && !sameGroup(b, int(at(r, c)), int(at(r, c + 1))))
        vline(x + cell, y, y + cell, border, borderInk);
      if (r + 1 < rows && !sameGroup(b, int(at(r, c)), int(at(r + 1, c))))
        hline(y + cell, x, x + cell, border, borderInk);
    }
  // The frame is thick in both styles and comes last, so it covers the ends of the inner lines.
  vline(pad, pad, pad + rows * cell, s.thick, s.thickInk);
  vline(pad + cols * cell, pad, pad + rows * cell, s.thick, s.thickInk);
  hline(pad, pad, pad + cols * cell, s.thick, s.thickInk);
  hline(pad + rows * cell, pad, pad + cols * cell, s.thick, s.thickInk);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const TCell& t = b.cells[at(r, c)];
      if (t.status != csGiven) continue;
      // One character, so the digit must lie in 0 to 9.
      const std::string text(1, char('0' + t.digit));
      int base = 0;
      // Measured at scale 1 to find the scale that makes the digit about 0.55 of a cell high, 22
      // pixels for a cell of 40. It is measured again at that scale for centring.
      const cv::Size unit = cv::getTextSize(text, s.font, 1.0, s.fontWeight, &base);
      const double scale = 0.55 * cell / unit.height;
      const cv::Size size = cv::getTextSize(text, s.font, scale, s.fontWeight, &base);
      // putText takes the bottom left corner of the text, hence the plus sign in y: a digit 22
      // high in a cell of 40 has its foot 31 pixels down, which leaves 9 above and 9 below.
      cv::putText(
          img, text,
          cv::Point(pad + c * cell + (cell - size.width) / 2, pad + r * cell + (cell + size.height) / 2),
          s.font, scale, s.digitInk, s.fontWeight, cv::LINE_AA);
    }
  return img;
}

inline cv::Mat distort(const cv::Mat& src, const Distortion& d, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  // The top left pixel stands for the paper, so src needs a plain margin there.
  const cv::Scalar paper = src.at<cv::Vec3b>(0, 0);
  // A page around the board, with some words on it.
  const int extra = d.marginText ? src.cols / 3 : src.cols / 10;
  cv::Mat page(src.rows + 2 * extra, src.cols + 2 * extra, CV_8UC3, paper);
  src.copyTo(page(cv::Rect(extra, extra, src.cols, src.rows)));
  if (d.marginText) {
    // Dark words on light paper and light words on dark, judged by the blue channel alone.
    const cv::Scalar ink = paper[0] > 128 ? cv::Scalar(40, 40, 40) : cv::Scalar(220, 220, 220);
    const double scale = src.cols / 500.0;
    cv::putText(page, "Puzzel 12 - zaterdag", {extra, extra / 2}, cv::FONT_HERSHEY_SIMPLEX, scale, ink, 2,
                cv::LINE_AA);
    for (int i = 0; i < 3; ++i)
      cv::putText(page, "Vul elke groep met 1 tot en met zijn grootte.",
                  {extra / 4, page.rows - extra + extra * i / 4 + extra / 5}, cv::FONT_HERSHEY_COMPLEX,
                  scale * 0.8, ink, 1, cv::LINE_AA);
  }
  // This shares its pixels with page, not with src, so the steps below may work in place and leave
  // the caller's picture as it was.
  cv::Mat out = page;
  if (d.angle != 0 || d.perspective != 0) {
    const float w = float(page.cols), h = float(page.rows);
    const cv::Point2f from[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    cv::Point2f to[4];
    const double a = d.angle * CV_PI / 180, ca = std::cos(a), sa = std::sin(a);
    // Each corner is taken relative to the page's centre, shifted at random, turned and moved
    // back. As y runs downwards, a positive angle turns the page clockwise.
    for (int i = 0; i < 4; ++i) {
      const double x = from[i].x - w / 2 + unit(rng) * d.perspective * w;
      const double y = from[i].y - h / 2 + unit(rng) * d.perspective * h;
      to[i] = cv::Point2f(float(w / 2 + ca * x - sa * y), float(h / 2 + sa * x + ca * y));
    }
    // The size stays that of the page, so what turns past the edge is cut off, and the bare
    // corners are filled with paper.
    cv::warpPerspective(page, out, cv::getPerspectiveTransform(from, to), page.size(), cv::INTER_LINEAR,
                        cv::BORDER_CONSTANT, paper);
  }
  // The light rises along the diagonal, from 0.55 at the top left through 0.775 in the middle to
  // almost 1 at the bottom right.
  if (d.unevenLight) {
    cv::Mat f;
    out.convertTo(f, CV_32FC3);
    for (int y = 0; y < f.rows; ++y)
      for (int x = 0; x < f.cols; ++x)
        f.at<cv::Vec3f>(y, x) *= float(0.55 + 0.45 * (x + y) / double(f.cols + f.rows));
    f.convertTo(out, CV_8UC3);
  }
  if (d.blur > 0) cv::GaussianBlur(out, out, cv::Size(), d.blur);
  if (d.noise > 0) {
    // Signed 16-bit values keep negative noise and sums above 255 until the conversion back clips
    // them: 250 + 9 ends as 255.
    cv::Mat n(out.size(), CV_16SC3);
    cv::randn(n, 0, d.noise);
    cv::Mat s;
    out.convertTo(s, CV_16SC3);
    s += n;
    s.convertTo(out, CV_8UC3);
  }
  if (d.jpeg > 0) {
    const RawPicture back = decodeRaw(encodeJpeg(toRaw(out), d.jpeg), kMaxPixels);
    // The inner Mat only borrows the bytes of back, which goes away with this block, so the clone
    // has to take its own copy.
    out = cv::Mat(back.height, back.width, CV_8UC3, const_cast<std::uint8_t*>(back.bgr.data())).clone();
  }
  return out;
}

// Groups and givens as the picture should give them back: the same partition and the same given digits.
inline bool sameReading(const Board& want, const Board& got, std::string* why = nullptr) {
  // The first difference ends the comparison and is written to why, if given; on a match why is
  // left untouched.
  if (want.hCount != got.hCount || want.vCount != got.vCount) {
    if (why) *why = "size " + std::to_string(got.hCount) + "x" + std::to_string(got.vCount);
    return false;
  }
  const int n = want.hCount * want.vCount;
  for (int c = 1; c <= n; ++c) {
    // Group numbers may differ between the two boards, so what is compared is whether neighbours
    // share a group. The last cell of a row has no right neighbour: on a board 6 wide, 6 and 7 are
    // skipped.
    for (int d : {c + 1, c + want.hCount}) {
      if (d > n || (d == c + 1 && (c % want.hCount) == 0)) continue;
      if (sameGroup(want, c, d) != sameGroup(got, c, d)) {
        if (why) *why = "edge " + std::to_string(c) + "-" + std::to_string(d);
        return false;
      }
    }
    // Only givens count here. An entered digit becomes 0 on either side and so equals an empty
    // cell.
    const std::uint8_t wd =
        want.cells[std::size_t(c)].status == csGiven ? want.cells[std::size_t(c)].digit : 0;
    const std::uint8_t gd = got.cells[std::size_t(c)].status == csGiven ? got.cells[std::size_t(c)].digit : 0;
    if (wd != gd) {
      if (why) *why = "cell " + std::to_string(c) + " " + std::to_string(gd) + " for " + std::to_string(wd);
      return false;
    }
  }
  return true;
}

}  // namespace murvel::vision::test
