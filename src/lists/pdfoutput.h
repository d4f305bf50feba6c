// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a worksheet's PDF goes, and on what paper. A file is written beside its name and put in
// its place only once the whole PDF is in it, so a failure leaves an older file as it was; a pipe,
// a device or a stream (standard output) takes the bytes as they come; a folder takes none.
#pragma once

#include <memory>
#include <ostream>
#include <string>

class QIODevice;

namespace worksheet {

enum class Paper { A4, Letter };

// A rectangle on a page in points, from the page's top-left corner.
struct Area {
  double left = 0, top = 0, width = 0, height = 0;
};

class PdfTarget {
 public:
  virtual ~PdfTarget() = default;
  // False when the file cannot be begun (no such folder, no permission).
  virtual bool open() = 0;
  virtual QIODevice& device() = 0;
  // Puts the whole file in its place; false when any byte failed to go.
  virtual bool commit() = 0;
};

std::unique_ptr<PdfTarget> fileTarget(const std::string& path);
std::unique_ptr<PdfTarget> streamTarget(std::ostream& out);

}  // namespace worksheet
