// Reads a PNG file a row at a time, so that a large picture never lies in memory whole. It prints nothing.
#pragma once

#include <png.h>

#include <cstdio>
#include <string>

#include "platform/sdl/Sdl.h"

namespace cookplay {

class PngReader {
 public:
  explicit PngReader(const std::string& path);
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader();

  // False if the file is missing, damaged or interlaced. Nothing below may be called before this has succeeded.
  bool readHeader();
  int width() const;
  int height() const;
  // The next row from the top, as red, green, blue and alpha bytes. False if the file is damaged.
  bool readRow(void* pixels);

 private:
  SdlHandle<std::FILE, std::fclose> file;
  png_structp png;
  png_infop info;
};

}  // namespace cookplay
