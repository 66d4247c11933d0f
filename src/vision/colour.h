// Colour as CIE L*a*b*, computed here: OpenCV's own conversion first builds lookup tables that cost a
// tenth of a second in every new process, which is most of what a small picture costs the reader.
#pragma once

#include <opencv2/core.hpp>

namespace murvel::vision {

// As cv::cvtColor(bgr, lab, cv::COLOR_BGR2Lab) does, sRGB with D65 white: CV_8UC3 in gives L * 255 / 100,
// a + 128 and b + 128 in bytes; CV_32FC3 in (channels 0..1) gives L 0..100 and a, b as they are.
void bgrToLab(const cv::Mat& bgr, cv::Mat& lab);

}  // namespace murvel::vision
