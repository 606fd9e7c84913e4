#include "platform/sdl/PngReader.h"

#include <csetjmp>

#include "engine/Color.h"

namespace cookplay {
namespace {

// libpng reports an error by jumping back to a `setjmp`, so no function here that has one holds an object.
void giveUp(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }

void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

}  // namespace

PngReader::PngReader(const std::string& path)
    : file(std::fopen(path.c_str(), "rb")),
      png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignore)),
      info(png_create_info_struct(png)) {}

PngReader::~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

bool PngReader::readHeader() {
  if (!file || !info) return false;
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file.get());
  // The file's own checksums find damage, and cover far fewer bytes than that of the unpacked pixels.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, opaque, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  return png_get_interlace_type(png, info) == PNG_INTERLACE_NONE;
}

int PngReader::width() const { return static_cast<int>(png_get_image_width(png, info)); }

int PngReader::height() const { return static_cast<int>(png_get_image_height(png, info)); }

bool PngReader::readRow(void* pixels) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_row(png, static_cast<png_bytep>(pixels), nullptr);
  return true;
}

}  // namespace cookplay
