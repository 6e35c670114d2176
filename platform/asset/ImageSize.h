#pragma once
// The pixel size an image file claims, read from its header before anything
// is decoded: a small file can claim a picture of gigabytes. Images larger
// than kMaxSide on a side are refused before decoding.
#include <cstddef>
#include <string>

namespace engine {

class ImageSize {
 public:
  static constexpr int kMaxSide = 4096;

  // PNG, GIF, BMP and SVG (its root's width and height, or its viewBox). False
  // with `error` set when the header cannot be read or the format is another.
  static bool Read(const unsigned char* data, size_t size, int& width, int& height, std::string& error);
  // Read() and the limit: false with `error` set when the image must not be decoded.
  static bool Check(const unsigned char* data, size_t size, std::string& error);
};

}  // namespace engine
