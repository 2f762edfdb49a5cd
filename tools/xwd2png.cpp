// Converts a screenshot taken with `xwd` (a TrueColor ZPixmap with 4 bytes a pixel, as Xvfb gives) to PNG, so an
// end-to-end test's screenshot can be looked at.
//
//   xwd2png IN.xwd OUT.png
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

uint32_t be32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: xwd2png IN.xwd OUT.png\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), {});
  if (d.size() < 100) {
    std::fprintf(stderr, "xwd2png: %s is not an xwd file\n", argv[1]);
    return 1;
  }
  // Header fields, each a big-endian 32-bit word.
  auto field = [&](int i) { return be32(&d[4 * i]); };
  uint32_t header_size = field(0), format = field(2), width = field(4), height = field(5);
  uint32_t byte_order = field(7), bits_per_pixel = field(11), bytes_per_line = field(12);
  uint32_t ncolors = field(19);
  size_t offset = header_size + size_t{ncolors} * 12;
  // Depth-24 screens store a pixel in 4 bytes even where bits_per_pixel says 24.
  bool four_bytes = width > 0 && bytes_per_line / width == 4 && bits_per_pixel >= 24;
  if (format != 2 || !four_bytes || offset + size_t{bytes_per_line} * height > d.size()) {
    std::fprintf(stderr, "xwd2png: only 24/32-bit ZPixmap screenshots are supported\n");
    return 1;
  }
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width),
                                                  static_cast<int>(height));
  unsigned char* dst = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (uint32_t y = 0; y < height; ++y) {
    const unsigned char* row = &d[offset + size_t{y} * bytes_per_line];
    auto* out = reinterpret_cast<uint32_t*>(dst + size_t(y) * stride);
    for (uint32_t x = 0; x < width; ++x) {
      const unsigned char* p = row + 4 * x;
      uint32_t v = byte_order == 0 ? (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) |
                                         (uint32_t{p[1]} << 8) | p[0]
                                   : be32(p);
      out[x] = v & 0xFFFFFF;
    }
  }
  cairo_surface_mark_dirty(s);
  bool ok = cairo_surface_write_to_png(s, argv[2]) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok ? 0 : 1;
}
