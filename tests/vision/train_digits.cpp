// Trains the digit classifier: 1..5 drawn in many fonts and hands, turned, stretched, thickened, thinned,
// blurred, shrunk and noised, reduced by the reader's own glyphRaster and digitFeature. A few fonts are
// kept out of training and the accuracy on them is printed.
// train_digits OUTPUT [samples per digit and font]
// train_digits --check MODEL [samples per digit and font]: the accuracy of a model already made, on the
// same glyphs, as the reader's glyph finding now draws them.
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <opencv2/imgproc.hpp>
#include <opencv2/ml.hpp>
#include <random>
#include <string>

#include "vision/steps.h"

namespace {

using namespace murvel::vision;
using Rng = std::mt19937_64;

double uniform(Rng& rng, double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(rng);
}

struct Face {
  const char* family;
  bool hand;
  int hershey = -1;  // one of OpenCV's own stroke fonts, drawn by putText, instead of a family
};

// Print faces and handwriting-like ones, as Debian's fonts-* packages ship them.
const Face kTrain[] = {
    {"DejaVu Sans", false},
    {"DejaVu Serif", false},
    {"DejaVu Sans Mono", false},
    {"Liberation Sans", false},
    {"Liberation Serif", false},
    {"Liberation Mono", false},
    {"FreeSans", false},
    {"FreeSerif", false},
    {"FreeMono", false},
    {"Nimbus Roman", false},
    {"Nimbus Sans", false},
    {"URW Bookman", false},
    {"C059", false},
    {"P052", false},
    {"TeX Gyre Heros", false},
    {"TeX Gyre Termes", false},
    {"TeX Gyre Pagella", false},
    {"Roboto", false},
    {"Open Sans", false},
    {"Lato", false},
    {"Carlito", false},
    {"Linux Libertine O", false},
    {"Andika", false},
    {"Hack", false},
    {"Old Standard TT", false},
    {"Comfortaa", false},
    {"Arimo", false},
    {"Tinos", false},
    {"Cousine", false},
    {"Nimbus Mono PS", false},
    {"Humor Sans", true},
    {"Fantasque Sans Mono", true},
    {"Dancing Script", true},
    {"URW Gothic", false},
    {"Hershey simplex", false, cv::FONT_HERSHEY_SIMPLEX},
    {"Hershey duplex", false, cv::FONT_HERSHEY_DUPLEX},
    {"Hershey complex", false, cv::FONT_HERSHEY_COMPLEX},
    {"Hershey triplex", false, cv::FONT_HERSHEY_TRIPLEX},
    {"Hershey plain", false, cv::FONT_HERSHEY_PLAIN},
};
// Never trained on: the accuracy on these is what the classifier does with print it has not seen.
const Face kHeldOut[] = {{"Comic Neue", true},   {"TeX Gyre Schola", false}, {"Quicksand", false},
                         {"Inconsolata", false}, {"Gentium", false},         {"Cantarell", false}};

// One digit in a cell, as a scan, photo or screen might show it; empty when the glyph was not found.
std::optional<std::vector<float>> sample(const Face& face, int digit, Rng& rng) {
  const int cell = int(uniform(rng, 18, 90));
  const int side = cell * 2;
  QImage img(side, side, QImage::Format_Grayscale8);
  const int paper = int(uniform(rng, 200, 256));
  img.fill(QColor(paper, paper, paper));
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(face.family);
    f.setPixelSize(std::max(6, int(cell * uniform(rng, 0.45, face.hand ? 0.78 : 0.72))));
    f.setBold(!face.hand && uniform(rng, 0, 1) < 0.3);
    f.setItalic(!face.hand && uniform(rng, 0, 1) < 0.1);
    QPainterPath path;
    path.addText(0, 0, f, QString::number(digit));
    const QRectF box = path.boundingRect();
    const int ink = int(uniform(rng, 0, face.hand ? 150 : 110));
    p.translate(side / 2.0 + uniform(rng, -0.08, 0.08) * cell, side / 2.0 + uniform(rng, -0.08, 0.08) * cell);
    p.rotate(uniform(rng, -1, 1) * (face.hand ? 15 : 5));
    p.scale(uniform(rng, 0.8, 1.2), 1.0);
    p.shear(uniform(rng, -0.15, 0.15), 0);
    p.translate(-box.center());
    p.fillPath(path, QColor(ink, ink, ink));
    const double stroke = uniform(rng, -0.5, 1.0) * cell / 30;
    if (stroke > 0.2) p.strokePath(path, QPen(QColor(ink, ink, ink), stroke));
  }
  cv::Mat m(side, side, CV_8U, img.bits(), std::size_t(img.bytesPerLine()));
  m = m.clone();
  if (face.hershey >= 0) {
    m.setTo(paper);
    const std::string text(1, char('0' + digit));
    const int weight = std::max(1, int(cell * uniform(rng, 0.02, 0.09)));
    int base = 0;
    const cv::Size unit = cv::getTextSize(text, face.hershey, 1.0, weight, &base);
    const double scale = uniform(rng, 0.4, 0.65) * cell / unit.height;
    const cv::Size size = cv::getTextSize(text, face.hershey, scale, weight, &base);
    const cv::Point at(side / 2 - size.width / 2 + int(uniform(rng, -0.06, 0.06) * cell),
                       side / 2 + size.height / 2 + int(uniform(rng, -0.06, 0.06) * cell));
    cv::putText(m, text, at, face.hershey, scale, cv::Scalar(int(uniform(rng, 0, 110))), weight, cv::LINE_AA);
  }
  // Thinner strokes than the font's: eroded ink is dilated paper.
  if (uniform(rng, 0, 1) < 0.2 && cell > 40)
    cv::dilate(m, m, cv::getStructuringElement(cv::MORPH_ELLIPSE, {3, 3}));
  // Cell lines at the crop's edge, as a misplaced grid leaves them.
  if (uniform(rng, 0, 1) < 0.3) {
    const int x = side / 2 - cell / 2 + int(uniform(rng, -0.1, 0.1) * cell);
    cv::line(m, {x, 0}, {x, side}, cv::Scalar(int(uniform(rng, 0, 150))), std::max(1, cell / 25));
  }
  const double blur = uniform(rng, 0, 1.2) * cell / 40;
  if (blur > 0.3) cv::GaussianBlur(m, m, cv::Size(), blur);
  if (uniform(rng, 0, 1) < 0.4) {
    cv::Mat small;
    const double f = uniform(rng, 0.4, 0.9);
    cv::resize(m, small, cv::Size(), f, f, cv::INTER_AREA);
    cv::resize(small, m, m.size(), 0, 0, cv::INTER_LINEAR);
  }
  cv::Mat noise(m.size(), CV_16S);
  cv::randn(noise, 0, uniform(rng, 0, 10));
  cv::Mat w;
  m.convertTo(w, CV_16S);
  w += noise;
  w.convertTo(m, CV_8U);
  // The reader crops the cell's inside, 14 % off each side.
  const int inset = int(cell * 0.14);
  const cv::Rect crop(side / 2 - cell / 2 + inset, side / 2 - cell / 2 + inset, cell - 2 * inset,
                      cell - 2 * inset);
  const auto raster = glyphRaster(m(crop));
  if (!raster) return std::nullopt;
  return digitFeature(*raster);
}

bool present(const Face& f) {
  if (f.hershey >= 0) return true;
  QFont font(f.family);
  return QFontInfo(font).family().startsWith(QString::fromLatin1(f.family));
}

void collect(const Face* faces, std::size_t n, int perDigit, Rng& rng, cv::Mat& x, cv::Mat& y,
             std::vector<int>& labels) {
  for (std::size_t i = 0; i < n; ++i) {
    if (!present(faces[i])) {
      std::fprintf(stderr, "font %s is missing: scripts/deps.sh installs it\n", faces[i].family);
      continue;
    }
    for (int d = 1; d <= 5; ++d)
      for (int k = 0; k < perDigit; ++k) {
        const auto f = sample(faces[i], d, rng);
        if (!f) continue;
        x.push_back(cv::Mat(1, kDigitFeatureSize, CV_32F, const_cast<float*>(f->data())).clone());
        cv::Mat row(1, 5, CV_32F, cv::Scalar(0));
        row.at<float>(0, d - 1) = 1;
        y.push_back(row);
        labels.push_back(d);
      }
  }
}

double accuracy(const cv::Ptr<cv::ml::ANN_MLP>& net, const cv::Mat& x, const std::vector<int>& labels) {
  cv::Mat out;
  net->predict(x, out);
  int right = 0;
  for (int i = 0; i < out.rows; ++i) {
    cv::Point best;
    cv::minMaxLoc(out.row(i), nullptr, nullptr, nullptr, &best);
    right += best.x + 1 == labels[std::size_t(i)];
  }
  return out.rows ? double(right) / out.rows : 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const bool check = argc > 1 && std::string(argv[1]) == "--check";
  if (argc < 2 + check) {
    std::fprintf(stderr, "usage: train_digits [--check] MODEL [samples per digit and font]\n");
    return 64;
  }
  const char* file = argv[1 + check];
  const int perDigit = argc > 2 + check ? std::atoi(argv[2 + check]) : 160;
  Rng rng(20270102);
  cv::theRNG().state = 20270102;
  cv::Mat x, y, tx, ty;
  std::vector<int> labels, testLabels;
  collect(kTrain, std::size(kTrain), perDigit, rng, x, y, labels);
  collect(kHeldOut, std::size(kHeldOut), perDigit / 2, rng, tx, ty, testLabels);
  std::printf("%d training glyphs, %d held-out glyphs\n", x.rows, tx.rows);
  if (check) {
    const auto made = cv::Algorithm::load<cv::ml::ANN_MLP>(file);
    if (!made || !made->isTrained()) {
      std::fprintf(stderr, "%s holds no trained model\n", file);
      return 1;
    }
    std::printf("accuracy on the training fonts: %.2f %%\n", 100 * accuracy(made, x, labels));
    std::printf("accuracy on fonts never trained on: %.2f %%\n", 100 * accuracy(made, tx, testLabels));
    return 0;
  }

  auto net = cv::ml::ANN_MLP::create();
  cv::Mat layers = (cv::Mat_<int>(1, 3) << kDigitFeatureSize, 48, 5);
  net->setLayerSizes(layers);
  net->setActivationFunction(cv::ml::ANN_MLP::SIGMOID_SYM, 1, 1);
  net->setTrainMethod(cv::ml::ANN_MLP::RPROP);
  net->setTermCriteria(cv::TermCriteria(cv::TermCriteria::MAX_ITER + cv::TermCriteria::EPS, 400, 1e-5));
  net->train(cv::ml::TrainData::create(x, cv::ml::ROW_SAMPLE, y));
  std::printf("accuracy on the training fonts: %.2f %%\n", 100 * accuracy(net, x, labels));
  std::printf("accuracy on fonts never trained on: %.2f %%\n", 100 * accuracy(net, tx, testLabels));
  net->save(file);
  return 0;
}
