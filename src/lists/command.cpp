// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lists/command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "common/atomicfile.h"
#include "lists/arguments.h"
#include "wordlists/listfile.h"
#include "wordlists/listname.h"
#include "wordlists/textlist.h"

namespace lists {

namespace fs = std::filesystem;

Arguments parse(const std::vector<std::string>& args, const std::set<std::string>& valued,
                const std::set<std::string>& switches) {
  Arguments a;
  bool optionsEnded = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string arg = args[i];
    if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
      a.positional.push_back(std::move(arg));
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    std::optional<std::string> inlineValue;
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      inlineValue = arg.substr(eq + 1);
      arg.resize(eq);
    }
    if (valued.contains(arg)) {
      if (!inlineValue && i + 1 >= args.size()) {
        a.problem = arg + " needs a value";
        return a;
      }
      if (a.values.contains(arg)) {
        a.problem = arg + " is given twice";
        return a;
      }
      a.values[arg] = inlineValue ? *inlineValue : args[++i];
    } else if (switches.contains(arg) && !inlineValue) {
      a.switches.insert(arg);
    } else {
      a.problem = "unknown option " + args[i];
      return a;
    }
  }
  return a;
}

int wrongUse(std::ostream& err, const std::string& problem) {
  err << kProgram << ": " << problem << "\nTry '" << kProgram << " --help'.\n";
  return kWrongUse;
}

int refused(std::ostream& err, const std::string& problem) {
  err << kProgram << ": " << problem << "\n";
  return kRefused;
}

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

std::string unreadable(const std::string& path, atomicfile::Unreadable why) {
  const std::string said = "cannot read " + path;
  switch (why) {
    case atomicfile::Unreadable::Missing:
    case atomicfile::Unreadable::BrokenLink:
      return said + ": there is no such file";
    case atomicfile::Unreadable::Folder:
      return said + ": it is a folder";
    case atomicfile::Unreadable::NotAFile:
      return said + ": it is not a regular file";
    case atomicfile::Unreadable::TooLarge:
      return said + ": it is larger than " + std::to_string(atomicfile::kLargestRead >> 20) +
             " MiB";
    case atomicfile::Unreadable::LinkLoop:
    case atomicfile::Unreadable::NoPermission:
    case atomicfile::Unreadable::Failed:
      break;
  }
  return said + ": " + atomicfile::reason(why);
}

std::string unwritable(const std::string& path, atomicfile::Unwritable why) {
  return "cannot write " + path + ": " + atomicfile::reason(why);
}

std::optional<std::vector<std::string>> readList(const std::string& path, std::ostream& err) {
  atomicfile::Unreadable why{};
  const auto bytes = atomicfile::read(path, why);
  if (!bytes) {
    refused(err, unreadable(path, why));
    return std::nullopt;
  }
  listfile::Decoded decoded = listfile::decodeListFile(*bytes);
  if (!decoded.ok()) {
    refused(err, path + ": " + listfile::describe(decoded));
    return std::nullopt;
  }
  // The game loads such a list as empty and says so; here it is refused with the same words.
  if (const std::string warning = listfile::countWarning(decoded); !warning.empty()) {
    refused(err, path + ": " + warning);
    return std::nullopt;
  }
  return std::move(decoded.words);
}

std::optional<std::string> readTextFile(const std::string& path, std::ostream& err) {
  atomicfile::Unreadable why{};
  auto bytes = atomicfile::read(path, why);
  if (!bytes) {
    refused(err, unreadable(path, why));
    return std::nullopt;
  }
  if (const std::string problem = textlist::encodingProblem(*bytes); !problem.empty()) {
    refused(err, path + problem);
    return std::nullopt;
  }
  return bytes;
}

void listLines(std::ostream& err, const std::string& prefix, const std::vector<std::string>& lines,
               std::size_t count, const char* more) {
  const std::size_t shown = std::min({lines.size(), count, kListed});
  for (std::size_t i = 0; i < shown; ++i) err << prefix << lines[i] << "\n";
  if (count > shown) err << prefix << (count - shown) << " more " << more << "\n";
}

void listRefusals(std::ostream& err, const std::string& path, const textlist::Read& read) {
  std::vector<std::string> lines;
  for (const auto& refusal : read.refused) lines.push_back(textlist::describe(refusal));
  listLines(err, path + ": ", lines, read.refusedLines, "lines are refused");
}

bool taken(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) return true;
  switch (errno) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case EACCES:
    case ELOOP:
      // Nothing can stand there, or nothing can be made there either.
      return false;
    default:
      // The system could not look: whatever is there is kept.
      return true;
  }
}

namespace {

int importText(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const Environment& env) {
  const Arguments a = parse(args, {"--name", "--dir"}, {"--force"});
  if (!a.problem.empty()) return wrongUse(err, a.problem);
  if (a.positional.size() != 1) return wrongUse(err, "import takes one text file");
  const std::string& textPath = a.positional[0];

  const std::string name = a.value("--name").value_or(fs::path(textPath).stem().string());
  if (name.empty()) return refused(err, "a list needs a name: give one with --name");
  if (!listname::valid(name)) {
    return refused(err, quoted(name) +
                            " cannot name a list: use only letters A to Z, digits, spaces, "
                            "hyphens and underscores (" +
                            std::string(listname::kExtension) + " is added); give one with --name");
  }

  const auto bytes = readTextFile(textPath, err);
  if (!bytes) return kRefused;
  const textlist::Read read = textlist::readText(*bytes);
  if (!read.ok()) {
    listRefusals(err, textPath, read);
    return refused(err, "nothing was written");
  }
  if (read.words.empty()) return refused(err, textPath + " holds no words; nothing was written");

  fs::path dir;
  if (const auto given = a.value("--dir")) {
    dir = *given;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return refused(err, "there is no folder " + dir.string());
  } else {
    dir = playFolder(env);
    if (dir.empty()) return refused(err, "HOME is not set: give the folder with --dir");
    std::error_code ec;
    fs::create_directories(dir, ec);
  }
  const std::string target = (dir / (name + std::string(listname::kExtension))).string();
  if (taken(target) && !a.switches.contains("--force"))
    return refused(err, target + " already exists; --force replaces it");
  if (atomicfile::Unwritable why{};
      !atomicfile::write(target, textlist::listFileBytes(read.words), why))
    return refused(err, unwritable(target, why));
  out << "Made " << target << " with " << read.words.size()
      << (read.words.size() == 1 ? " word\n" : " words\n");
  return kDone;
}

}  // namespace

bool replacesTheList(const std::string& output, const std::string& list) {
  std::error_code ec;
  return fs::equivalent(output, list, ec);
}

namespace {

// A pipe or a device (/dev/full, a printer's queue through ">(lp)") is written to as it is, as
// the worksheet writes one, rather than refused as no file; false with the reason on failure.
bool writeThrough(const std::string& path, std::string_view bytes, atomicfile::Unwritable& why) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    // What may not be opened is the pipe or device itself, not its folder.
    why = errno == EACCES || errno == EPERM ? atomicfile::Unwritable::NoPermission
                                            : atomicfile::fromErrno(errno);
    return false;
  }
  bool ok = true;
  while (ok && !bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      why = atomicfile::fromErrno(n == 0 ? EIO : errno);
      ok = false;
    } else {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  if (::close(fd) != 0 && ok) {
    why = atomicfile::fromErrno(errno);
    ok = false;
  }
  return ok;
}

bool passesThrough(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode));
}

int exportText(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Arguments a = parse(args, {"-o"}, {});
  if (!a.problem.empty()) return wrongUse(err, a.problem);
  if (a.positional.size() != 1) return wrongUse(err, "export takes one list file");
  const auto words = readList(a.positional[0], err);
  if (!words) return kRefused;
  const std::string text = textlist::writeText(*words);
  const auto output = a.value("-o");
  if (!output || *output == "-") {
    // A full disk or a closed pipe is not success: the words did not arrive.
    out << text << std::flush;
    if (!out) return refused(err, "cannot write to standard output");
    return kDone;
  }
  if (replacesTheList(*output, a.positional[0]))
    return wrongUse(err, "-o names the list itself; the list is kept");
  atomicfile::Unwritable why{};
  const bool written = passesThrough(*output) ? writeThrough(*output, text, why)
                                              : atomicfile::write(*output, text, why);
  if (!written) return refused(err, unwritable(*output, why));
  return kDone;
}

}  // namespace

std::string playFolder(const Environment& env) {
  fs::path base;
  if (fs::path(env.xdgDataHome).is_absolute()) {
    base = env.xdgDataHome;
  } else if (!env.home.empty()) {
    base = fs::path(env.home) / ".local" / "share";
  } else {
    return {};
  }
  return (base / "vellumora").string();
}

std::string usage() {
  return R"(Usage:
  vellumora-lists import WORDS.txt [--name NAME] [--dir DIR] [--force]
  vellumora-lists export LIST.vlm [-o FILE]
  vellumora-lists worksheet LIST -o SHEET.pdf [--size COLSxROWS] [--directions WAYS]
                  [--words N] [--title TEXT] [--bank sorted|list|none] [--large-print]
                  [--key KEY.pdf | --no-key] [--seed N] [--paper a4|letter]
  vellumora-lists worksheet LIST -o SHEET.pdf --layout boards [--level 1-4] [--seed N]
                  [--paper a4|letter]
  vellumora-lists --help
  vellumora-lists --version

import     Makes the word list NAME.vlm from a plain-text file with one word a line (UTF-8,
           LF or CR LF). Blank lines are skipped and spaces around a word trimmed. A word may
           have at most 12 characters, each one of the printable ASCII characters other than
           the space, ! and "; a list holds at most 32767 words. If any line is refused, the
           first 20 are reported with their line numbers, the rest counted, and nothing is
           written.
           NAME: the text file's name without its ending, unless given; letters A to Z, digits,
           spaces, hyphens and underscores. DIR: the play folder
           ($XDG_DATA_HOME/vellumora, or ~/.local/share/vellumora), unless given.
           An existing list, or anything else of that name, is replaced only with --force.
export     Writes the words of a list as UTF-8 text, one a line, to FILE or standard output.
worksheet  Makes a printable PDF from LIST: a list file (.vlm), the name of a list in the play
           folder, or a plain-text file with one word a line, read as import reads it but
           keeping every letter (accents, Greek, Cyrillic and the like) and the spaces, hyphens
           and apostrophes of a word. -o - writes the sheet to standard output.

  The puzzle layout (the default): the whole list hidden in one grid, each word exactly once,
  words crossing where their letters agree, the other cells filled with the words' own
  letters. Each page has a title, instructions, a line for name, class and date, the grid and
  the word bank. A list longer than a page holds, or than --words, becomes several puzzles in
  the list's order, one a page. Words that cannot all be hidden are named, with the grid that
  would take them, and nothing is written.
  --size COLSxROWS  the grid, 6 to 30 each way (default 15x15; 12x12 in large print)
  --directions WAYS a comma list of the ways words run:
                      right      left to right
                      down       top to bottom
                      diagonal   down-right and up-right
                      backwards  adds the reverse of each of those (right to left, ...)
                    or one of
                      easy       right,down
                      medium     right,down,diagonal (the default)
                      hard       right,down,diagonal,backwards: all eight directions
  --words N         at most N words a puzzle (default: about one for every 9 cells)
  --title TEXT      the title on each page (default: the list's name)
  --bank ORDER      the word bank sorted (default), in the list's order, or none
  --large-print     letters of at least 18 points and fewer cells a page
  --key KEY.pdf     where the answer key goes (default: SHEET-key.pdf beside the sheet; with
                    -o - it must be given, or --no-key); --key - writes it to standard output
  --no-key          makes no answer key

  The boards layout (--layout boards): one 15 x 12 board for each word, dealt as the game
  deals at the skill level, six to a page, then answer-key pages in the same file giving each
  word's row, column and direction.
  --level 1-4       the game's skill levels: 1 up or down; 2 also right or left; 3 also
                    up-right or down-left; 4 (the default) all eight directions. A word of
                    more than 8 letters runs up, down, right or left at every level.

  Both layouts: the same list, options and --seed give the same files; without --seed one is
  taken from the clock and printed in the footer. Paper: a4 (default) or letter.

Exit status: 0 done, 1 input refused (the reasons on standard error), 2 wrong use.
)";
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const Environment& env) {
  for (const auto& arg : args) {
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") {
      out << usage();
      return kDone;
    }
    if (arg == "--version") {
      out << kProgram << " " << kVersion << "\n";
      return kDone;
    }
  }
  if (args.empty()) return wrongUse(err, "no command given");
  const std::string& command = args[0];
  if (command == "import") return importText(args, out, err, env);
  if (command == "export") return exportText(args, out, err);
  if (command == "worksheet") return makeWorksheet(args, out, err, env);
  return wrongUse(err, "unknown command " + quoted(command));
}

}  // namespace lists
