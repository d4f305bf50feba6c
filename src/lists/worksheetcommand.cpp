// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// vellumora-lists worksheet: finds and reads the list, checks the options, and writes the sheet
// and its key page by page as they are drawn.
#include <algorithm>
#include <filesystem>

#include "common/translate.h"
#include "lists/arguments.h"
#include "lists/casing.h"
#include "lists/puzzlepdf.h"
#include "lists/puzzlesheet.h"
#include "lists/worksheet.h"
#include "lists/worksheetpdf.h"
#include "wordlists/listname.h"
#include "wordlists/textlist.h"

namespace lists {

namespace {

namespace fs = std::filesystem;

// Runs the worksheet command from its arguments to the finished PDFs. makeWorksheet() checks what
// both layouts share and hands a Common to boardsSheet() or puzzleSheet(), which check their own
// options before looking for the list. The words are then read, and a target is opened, drawn to
// and committed, in that order, so a failure on the way leaves the sheet uncommitted. This name,
// given as a path, stands for the output stream, and the closing report then moves to the error
// stream.
constexpr const char* kStandardOutput = "-";

// One line on a terminal, rewritten as the work goes on, once the run has taken a second.
class Progress {
 public:
  // Without a terminal or a clock the object stays off and show() returns at once, so no escape
  // codes reach a redirected error stream.
  Progress(std::ostream& err, const Environment& env)
      : err_(err), clock_(env.seconds), on_(env.errIsTerminal && env.seconds) {
    if (on_) start_ = last_ = clock_();
  }
  // A copy would wipe the line a second time from its own destructor.
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
  ~Progress() {
    if (shown_) err_ << "\r\x1b[K" << std::flush;
  }

  // `what` is a pattern of the work done so far and all there is to do ("drawing page %1 of %2").
  void show(const char* what, std::size_t done, std::size_t total) {
    if (!on_) return;
    const double now = clock_();
    if (now - start_ < 1.0 || (shown_ && now - last_ < 0.1)) return;
    last_ = now;
    shown_ = true;
    err_ << '\r' << kProgram << ": "
         << i18n::format(what, {std::to_string(done), std::to_string(total)}) << "\x1b[K"
         << std::flush;
  }

 private:
  std::ostream& err_;
  std::function<double()> clock_;
  bool on_;
  bool shown_ = false;
  double start_ = 0;
  double last_ = 0;
};

// The endings compared are ASCII; a name's other bytes (UTF-8 of an accented letter) are
// compared as they are.
bool endsWithNoCase(const std::string& text, std::string_view end) {
  // Also keeps the subtraction below from stepping before the start of the text.
  if (text.size() < end.size()) return false;
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [&](char a, char b) { return lower(a) == lower(b); });
}

// What findInput() settled on. listFile chooses the reader: a list file goes through readList(),
// anything else is read as plain text.
struct Input {
  std::string path;
  bool listFile = false;
  std::string name;  // for the title and the footer
};

// A file of that name, or else a list of that name in the play folder.
std::optional<Input> findInput(const std::string& given, const Environment& env,
                               std::ostream& err) {
  if (taken(given)) {
    return Input{given, endsWithNoCase(given, listname::kExtension),
                 fs::path(given).stem().string()};
  }
  const std::string folder = playFolder(env);
  if (given.find('/') == std::string::npos && !given.empty() && !folder.empty()) {
    const std::string file = endsWithNoCase(given, listname::kExtension)
                                 ? given
                                 : given + std::string(listname::kExtension);
    const std::string inFolder = (fs::path(folder) / file).string();
    if (taken(inFolder)) return Input{inFolder, true, fs::path(file).stem().string()};
    refused(err, i18n::format(i18n::tr("cannot read %1: there is no such file, and the play "
                                       "folder %2 holds no list of that name"),
                              {given, folder}));
    return std::nullopt;
  }
  // Nothing there, or nothing that may be looked at: read() says which.
  atomicfile::Unreadable why{};
  if (!atomicfile::read(given, why)) refused(err, unreadable(given, why));
  return std::nullopt;
}

// SHEET.pdf gives SHEET-key.pdf.
std::string keyPathFor(const std::string& sheet) {
  constexpr std::string_view kPdf = ".pdf";
  // The sheet's own ending is kept as typed: "Animals.PDF" gives "Animals-key.PDF". A name without
  // the ending, or one that is nothing else, has the whole suffix appended: ".pdf" gives
  // ".pdf-key.pdf".
  if (endsWithNoCase(sheet, kPdf) && sheet.size() > kPdf.size())
    return sheet.substr(0, sheet.size() - kPdf.size()) + "-key" +
           sheet.substr(sheet.size() - kPdf.size());
  return sheet + "-key.pdf";
}

// Whether two names lead to one file, which need not be there yet: "s.pdf" and "./s.pdf", or a
// folder's link and the folder, lead to one.
bool sameFile(const std::string& a, const std::string& b) {
  // The cheap comparison comes first; the paths are resolved only when it does not settle the
  // matter.
  if (a == b || replacesTheList(a, b)) return true;
  const auto resolved = [](const std::string& name) -> std::optional<fs::path> {
    std::error_code ec;
    // Made absolute first, because weakly_canonical may leave a relative name relative when no
    // part of it exists. It resolves links in the part that exists and tidies the rest, which
    // suits a file still to be written.
    fs::path path = fs::absolute(name, ec);
    if (!ec) path = fs::weakly_canonical(path, ec);
    if (ec) return std::nullopt;
    return path;
  };
  const auto pa = resolved(a);
  // A name that cannot be resolved counts as a different file.
  return pa && pa == resolved(b);
}

// The comparison is exact, so "./-" still names a file.
std::unique_ptr<worksheet::PdfTarget> targetFor(const std::string& path, std::ostream& out) {
  return path == kStandardOutput ? worksheet::streamTarget(out) : worksheet::fileTarget(path);
}

// Says why the sheet or the key could not be written.
int unwritten(std::ostream& err, const std::string& path, const worksheet::PdfTarget& target) {
  if (path == kStandardOutput) return refused(err, i18n::tr("cannot write to standard output"));
  return refused(err, unwritable(path, target.failure().value_or(atomicfile::Unwritable::Failed)));
}

std::optional<puzzle::Size> parseSize(const std::string& text) {
  // With no x in the text, find_first_of gives npos, the first substr takes the whole text, and
  // the one number serves for both sides: "15" is 15 by 15, while "15x20" is 15 columns and 20
  // rows.
  const std::size_t x = text.find_first_of("xX");
  const auto columns = wholeNumber<int>(text.substr(0, x));
  const auto rows = x == std::string::npos ? columns : wholeNumber<int>(text.substr(x + 1));
  if (!columns || !rows) return std::nullopt;
  const auto fits = [](int n) { return n >= puzzle::kSmallestSide && n <= puzzle::kLargestSide; };
  if (!fits(*columns) || !fits(*rows)) return std::nullopt;
  return puzzle::Size{*columns, *rows};
}

struct Common {
  std::string sheet;  // -o
  std::uint64_t seed = 0;
  worksheet::Paper paper = worksheet::Paper::A4;
  std::string given;  // the list as named on the command line
  casing::Rules casing;
  Input input;  // found once every option has been checked

  // Finds the list: kDone, or the exit status with the reason said on err, where there is none
  // or -o would write over it.
  int find(const Environment& env, std::ostream& err) {
    const auto found = findInput(given, env, err);
    if (!found) return kRefused;
    input = *found;
    if (sheet != kStandardOutput && replacesTheList(sheet, input.path))
      return wrongUse(err, i18n::tr("-o names the list itself; the list is kept"));
    return kDone;
  }
};

int boardsSheet(const Arguments& a, Common& c, std::ostream& out, std::ostream& err,
                const Environment& env) {
  const auto forPuzzles = [&](const char* option) {
    return wrongUse(err,
                    i18n::format(i18n::tr("%1 is for puzzles, not --layout boards"), {option}));
  };
  for (const char* option : {"--size", "--directions", "--words", "--title", "--bank", "--key"}) {
    if (a.value(option)) return forPuzzles(option);
  }
  for (const char* option : {"--large-print", "--no-key", "--capital-sharp-s"}) {
    if (a.switches.contains(option)) return forPuzzles(option);
  }
  int level = worksheet::kHighestLevel;
  if (const auto given = a.value("--level")) {
    const auto n = wholeNumber<int>(*given);
    if (!n || *n < worksheet::kLowestLevel || *n > worksheet::kHighestLevel)
      return wrongUse(err, i18n::tr("--level takes 1, 2, 3 or 4"));
    level = *n;
  }
  if (const int found = c.find(env, err); found != kDone) return found;

  std::vector<std::string> words;
  if (c.input.listFile) {
    auto read = readList(c.input.path, err);
    if (!read) return kRefused;
    words = std::move(*read);
  } else {
    const auto text = readTextFile(c.input.path, err);
    if (!text) return kRefused;
    textlist::Read read = textlist::readText(*text);
    if (!read.ok()) {
      listRefusals(err, c.input.path, read);
      return refused(err, i18n::tr("nothing was written"));
    }
    words = std::move(read.words);
  }
  if (words.empty())
    return refused(err, i18n::format(i18n::tr("%1 holds no words"), {c.input.path}));

  const auto target = targetFor(c.sheet, out);
  const auto pages = static_cast<std::size_t>(worksheet::boardPages(words.size(), c.paper));
  Progress progress(err, env);
  const bool drawn =
      target->open() &&
      worksheet::writeBoards(
          *target, c.input.name, words, level, c.seed, c.paper, [&](int page, int) {
            progress.show(i18n::tr("drawing page %1 of %2"), static_cast<std::size_t>(page), pages);
          });
  if (!drawn || !target->commit()) return unwritten(err, c.sheet, *target);
  const std::string boards = std::to_string(words.size());
  const std::string levelText = std::to_string(level);
  const std::string seed = std::to_string(c.seed);
  if (c.sheet == kStandardOutput) {
    err << i18n::format(
               i18n::trn("Wrote the sheet to standard output: %1 board, level %2, seed %3",
                         "Wrote the sheet to standard output: %1 boards, level %2, seed %3",
                         words.size()),
               {boards, levelText, seed})
        << "\n";
  } else {
    out << i18n::format(i18n::trn("Wrote %4: %1 board, level %2, seed %3",
                                  "Wrote %4: %1 boards, level %2, seed %3", words.size()),
                        {boards, levelText, seed, c.sheet})
        << "\n";
  }
  return kDone;
}

int puzzleSheet(const Arguments& a, Common& c, std::ostream& out, std::ostream& err,
                const Environment& env) {
  if (a.value("--level"))
    return wrongUse(err, i18n::tr("--level is for --layout boards; puzzles take --directions"));
  const bool largePrint = a.switches.contains("--large-print");
  worksheet::PuzzleLook look{.paper = c.paper,
                             .size = largePrint ? puzzle::Size{12, 12} : puzzle::Size{15, 15},
                             .largePrint = largePrint};
  if (const auto given = a.value("--size")) {
    const auto size = parseSize(*given);
    if (!size) {
      return wrongUse(err, i18n::tr("--size takes COLSxROWS, each from 6 to 30, as in 15x15, or N "
                                    "for an N x N grid"));
    }
    look.size = *size;
  }
  puzzle::Directions directions = puzzle::kMedium;
  if (const auto given = a.value("--directions")) {
    const auto parsed = puzzle::parseDirections(*given);
    if (!parsed) {
      return wrongUse(err, i18n::tr("--directions takes a comma list of right, down, diagonal and "
                                    "backwards, or one of easy, medium and hard"));
    }
    directions = *parsed;
  }
  if (const auto given = a.value("--bank")) {
    if (*given == "list") {
      look.bank = puzzlesheet::Bank::List;
    } else if (*given == "none") {
      look.bank = puzzlesheet::Bank::None;
    } else if (*given != "sorted") {
      return wrongUse(err, i18n::tr("--bank takes sorted, list or none"));
    }
  }
  const std::string paperName = c.paper == worksheet::Paper::A4 ? "A4" : "Letter";
  const int pageHolds = worksheet::wordsPerPage(look);
  const std::string sizeText = puzzlesheet::sizeText(look.size);
  const bool an = puzzlesheet::takesAn(look.size);
  if (pageHolds == 0) {
    const std::string widest = std::to_string(worksheet::widestGrid(c.paper, largePrint));
    const char* pattern =
        largePrint ? (an ? i18n::tr("an %1 grid does not fit on %2 paper in large print; the "
                                    "widest is %3 across")
                         : i18n::tr("a %1 grid does not fit on %2 paper in large print; the "
                                    "widest is %3 across"))
                   : (an ? i18n::tr("an %1 grid does not fit on %2 paper; the widest is %3 across")
                         : i18n::tr("a %1 grid does not fit on %2 paper; the widest is %3 across"));
    return wrongUse(err, i18n::format(pattern, {sizeText, paperName, widest}));
  }
  puzzlesheet::Options options{
      .size = look.size,
      .directions = directions,
      .wordsPerPuzzle = puzzlesheet::defaultWordsPerPuzzle(look.size, pageHolds),
      .seed = c.seed,
      .seedFromClock = !a.value("--seed"),
      .casing = c.casing,
      // The size advised where a word does not fit is one the sheet takes with these options.
      .wordsAt = [look](puzzle::Size size) {
        worksheet::PuzzleLook larger = look;
        larger.size = size;
        const int holds = worksheet::wordsPerPage(larger);
        return holds == 0 ? 0 : puzzlesheet::defaultWordsPerPuzzle(size, holds);
      }};
  options.casing.capitalSharpS = a.switches.contains("--capital-sharp-s");
  if (const auto given = a.value("--words")) {
    const auto n = wholeNumber<int>(*given);
    if (!n || *n < 1 || *n > pageHolds) {
      const char* pattern = an ? i18n::tr("--words takes 1 to %1 for an %2 grid on %3")
                               : i18n::tr("--words takes 1 to %1 for a %2 grid on %3");
      return wrongUse(err, i18n::format(pattern, {std::to_string(pageHolds), sizeText, paperName}));
    }
    options.wordsPerPuzzle = *n;
    options.asked = true;
  }

  std::optional<std::string> keyPath;
  if (a.switches.contains("--no-key")) {
    if (a.value("--key")) return wrongUse(err, i18n::tr("--key and --no-key cannot both be given"));
  } else if (const auto given = a.value("--key")) {
    if (given->empty()) return wrongUse(err, i18n::tr("--key needs a file name"));
    keyPath = *given;
  } else if (c.sheet == kStandardOutput) {
    return wrongUse(err, i18n::tr("-o - writes the sheet to standard output: give the key a file "
                                  "with --key KEY.pdf, or leave it out with --no-key"));
  } else {
    keyPath = keyPathFor(c.sheet);
  }
  if (keyPath) {
    if (*keyPath == kStandardOutput && c.sheet == kStandardOutput)
      return wrongUse(err, i18n::tr("the sheet and the key cannot both go to standard output"));
    const bool eitherToStream = *keyPath == kStandardOutput || c.sheet == kStandardOutput;
    if (!eitherToStream && sameFile(*keyPath, c.sheet))
      return wrongUse(err, i18n::tr("--key names the sheet itself"));
  }
  if (const int found = c.find(env, err); found != kDone) return found;
  if (keyPath && replacesTheList(*keyPath, c.input.path))
    return wrongUse(err, i18n::tr("--key names the list itself; the list is kept"));

  puzzlesheet::Words read;
  if (c.input.listFile) {
    const auto words = readList(c.input.path, err);
    if (!words) return kRefused;
    read = puzzlesheet::fromList(*words, options.casing);
  } else {
    const auto text = readTextFile(c.input.path, err);
    if (!text) return kRefused;
    read = puzzlesheet::fromText(*text, options.casing);
  }
  const std::string prefix = c.input.path + ": ";
  if (read.refused.count > 0) {
    listLines(err, prefix, read.refused.kept, read.refused.count, moreRefused);
    return refused(err, i18n::tr("nothing was written"));
  }
  listLines(err, prefix, read.notes.kept, read.notes.count, [](std::size_t n) {
    return i18n::format(
        i18n::trn("%1 more word is given twice", "%1 more words are given twice", n),
        {std::to_string(n)});
  });
  if (read.words.empty())
    return refused(err, i18n::format(i18n::tr("%1 holds no words"), {c.input.path}));

  Progress progress(err, env);
  const puzzlesheet::Plan plan =
      puzzlesheet::plan(read.words, options, [&](std::size_t done, std::size_t all) {
        progress.show(i18n::tr("hiding words %1 of %2"), done, all);
      });
  if (!plan.problem.empty()) {
    return refused(err, i18n::format(i18n::tr("%1; nothing was written"), {plan.problem}));
  }

  const auto sheetTarget = targetFor(c.sheet, out);
  const auto keyTarget = keyPath ? targetFor(*keyPath, out) : nullptr;
  if (!sheetTarget->open()) return unwritten(err, c.sheet, *sheetTarget);
  if (keyTarget && !keyTarget->open()) return unwritten(err, *keyPath, *keyTarget);
  const worksheet::PuzzleTexts texts{
      .name = c.input.name,
      .title = a.value("--title").value_or(puzzlesheet::titleOf(c.input.name, options.casing)),
      .directions = directions,
      .seed = c.seed};
  const std::size_t puzzles = plan.parts.size();
  bool written = false;
  {
    worksheet::PuzzleWriter writer(*sheetTarget, keyTarget.get(), look, texts,
                                   static_cast<int>(puzzles));
    for (std::size_t i = 0; i < puzzles; ++i) {
      writer.add(puzzlesheet::hide(read.words, plan.parts[i], options));
      progress.show(i18n::tr("drawing page %1 of %2"), i + 1, puzzles);
    }
    written = writer.finish();
  }
  // Where the sheet or the key was cut short, neither is put in place.
  if (!written && keyTarget && keyTarget->failure() && !sheetTarget->failure())
    return unwritten(err, *keyPath, *keyTarget);
  if (!written || !sheetTarget->commit()) return unwritten(err, c.sheet, *sheetTarget);
  if (keyTarget && !keyTarget->commit()) return unwritten(err, *keyPath, *keyTarget);

  const auto named = [&](const std::string& path) {
    return path == kStandardOutput ? std::string(i18n::tr("standard output")) : path;
  };
  const std::string words = i18n::format(i18n::trn("%1 word", "%1 words", read.words.size()),
                                         {std::to_string(read.words.size())});
  const std::string count = std::to_string(puzzles);
  const std::string directionsText = puzzlesheet::directionsName(directions);
  const std::string seed = std::to_string(c.seed);
  const std::string said =
      keyPath ? i18n::format(
                    i18n::trn("Wrote %1 (%3 page) and %2 (%3 page): %3 puzzle of %4, %5, "
                              "%6, seed %7",
                              "Wrote %1 (%3 pages) and %2 (%3 pages): %3 puzzles of %4, "
                              "%5, %6, seed %7",
                              puzzles),
                    {named(c.sheet), named(*keyPath), count, words, sizeText, directionsText, seed})
              : i18n::format(
                    i18n::trn("Wrote %1 (%2 page): %2 puzzle of %3, %4, %5, seed %6",
                              "Wrote %1 (%2 pages): %2 puzzles of %3, %4, %5, seed %6", puzzles),
                    {named(c.sheet), count, words, sizeText, directionsText, seed});
  (c.sheet == kStandardOutput || keyPath == kStandardOutput ? err : out) << said << "\n";
  return kDone;
}

}  // namespace

int makeWorksheet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const Environment& env) {
  const Arguments a = parse(args,
                            {"-o", "--layout", "--level", "--seed", "--paper", "--size",
                             "--directions", "--words", "--title", "--bank", "--key", "--language"},
                            {"--large-print", "--no-key", "--capital-sharp-s"});
  // The sheet's language holds for every text from here on, the messages too.
  if (const auto given = a.value("--language")) {
    if (!languageCode(*given))
      return wrongUse(err, i18n::tr("--language takes a language code, such as de, fr_CA or tr"));
    i18n::useLanguage(*given);
  }
  if (!a.problem.empty()) return wrongUse(err, a.problem);
  if (a.positional.size() != 1) return wrongUse(err, i18n::tr("worksheet takes one list"));
  Common c;
  if (const auto given = a.value("--language")) c.casing.language = *given;
  const auto output = a.value("-o");
  if (!output || output->empty()) return wrongUse(err, i18n::tr("worksheet needs -o SHEET.pdf"));
  c.sheet = *output;

  const std::string layout = a.value("--layout").value_or("puzzle");
  if (layout != "puzzle" && layout != "boards")
    return wrongUse(err, i18n::tr("--layout takes puzzle or boards"));
  c.seed = env.clockSeed;
  if (const auto given = a.value("--seed")) {
    const auto n = wholeNumber<std::uint64_t>(*given);
    if (!n) {
      return wrongUse(err, i18n::tr("--seed takes a whole number from 0 to 18446744073709551615"));
    }
    c.seed = *n;
  }
  if (const auto given = a.value("--paper")) {
    if (*given == "letter") {
      c.paper = worksheet::Paper::Letter;
    } else if (*given != "a4") {
      return wrongUse(err, i18n::tr("--paper takes a4 or letter"));
    }
  }

  c.given = a.positional[0];
  return layout == "boards" ? boardsSheet(a, c, out, err, env) : puzzleSheet(a, c, out, err, env);
}

}  // namespace lists
