#include "platform/qt/png_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "store/data_files.h"

Status WritePng(const Framebuffer& pixels, const std::string& path) {
  const QImage image(reinterpret_cast<const uchar*>(pixels.Data()), pixels.Width(), pixels.Height(),
                     pixels.Width() * 4, QImage::Format_RGB32);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
    return Fail("cannot encode the picture for " + path);
  return WriteFileDurably(
      path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

Status WritePngs(std::span<const PngFile> files, int threads) {
  std::vector<Status> outcomes(files.size());
  std::atomic<std::size_t> next{0};
  // Each thread takes the next file not yet taken: the pictures differ in how long
  // they take to compress, so no thread waits on a fixed share.
  auto work = [&] {
    for (std::size_t i = next++; i < files.size(); i = next++)
      outcomes[i] = WritePng(files[i].Pixels, files[i].Path);
  };
  const auto count = static_cast<std::size_t>(std::max(1, threads));
  {
    std::vector<std::jthread> workers;
    for (std::size_t t = 1; t < std::min(count, files.size()); ++t) workers.emplace_back(work);
    work();
  }
  for (const Status& s : outcomes)
    if (!s) return s;
  return {};
}
