// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lists/command.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>

#include "common/atomicfile.h"
#include "common/translate.h"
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
        a.problem = i18n::format(i18n::tr("%1 needs a value"), {arg});
        return a;
      }
      if (a.values.contains(arg)) {
        a.problem = i18n::format(i18n::tr("%1 is given twice"), {arg});
        return a;
      }
      a.values[arg] = inlineValue ? *inlineValue : args[++i];
    } else if (switches.contains(arg) && !inlineValue) {
      a.switches.insert(arg);
    } else {
      a.problem = i18n::format(i18n::tr("unknown option %1"), {args[i]});
      return a;
    }
  }
  return a;
}

int wrongUse(std::ostream& err, const std::string& problem) {
  err << kProgram << ": " << problem << "\n"
      << i18n::format(i18n::tr("Try '%1 --help'."), {kProgram}) << "\n";
  return kWrongUse;
}

// Callers that hand back an optional, such as readList, use only the message and drop the returned
// status.
int refused(std::ostream& err, const std::string& problem) {
  err << kProgram << ": " << problem << "\n";
  return kRefused;
}

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

std::string unreadable(const std::string& path, atomicfile::Unreadable why) {
  switch (why) {
    case atomicfile::Unreadable::Missing:
    case atomicfile::Unreadable::BrokenLink:
      return i18n::format(i18n::tr("cannot read %1: there is no such file"), {path});
    case atomicfile::Unreadable::Folder:
      return i18n::format(i18n::tr("cannot read %1: it is a folder"), {path});
    case atomicfile::Unreadable::NotAFile:
      return i18n::format(i18n::tr("cannot read %1: it is not a regular file"), {path});
    case atomicfile::Unreadable::TooLarge:
      return i18n::format(i18n::tr("cannot read %1: it is larger than %2 MiB"),
                          {path, std::to_string(atomicfile::kLargestRead >> 20)});
    case atomicfile::Unreadable::LinkLoop:
    case atomicfile::Unreadable::NoPermission:
    case atomicfile::Unreadable::Failed:
      break;
  }
  return i18n::format(i18n::tr("cannot read %1: %2"), {path, atomicfile::reason(why)});
}

std::string unwritable(const std::string& path, atomicfile::Unwritable why) {
  return i18n::format(i18n::tr("cannot write %1: %2"), {path, atomicfile::reason(why)});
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
  std::string problem;
  std::optional<std::string> text = textlist::decodedText(std::move(*bytes), path, problem);
  if (!text) refused(err, problem);
  return text;
}

std::string moreRefused(std::size_t n) {
  return i18n::format(i18n::trn("%1 more line is refused", "%1 more lines are refused", n),
                      {std::to_string(n)});
}

void listLines(std::ostream& err, const std::string& prefix, const std::vector<std::string>& lines,
               std::size_t count, std::string (*more)(std::size_t)) {
  const std::size_t shown = std::min({lines.size(), count, kListed});
  for (std::size_t i = 0; i < shown; ++i) err << kProgram << ": " << prefix << lines[i] << "\n";
  if (count > shown) {
    err << kProgram << ": " << prefix << more(count - shown) << "\n";
  }
}

void listRefusals(std::ostream& err, const std::string& path, const textlist::Read& read) {
  std::vector<std::string> lines;
  for (const auto& refusal : read.refused) lines.push_back(textlist::describe(refusal));
  listLines(err, path + ": ", lines, read.refusedLines, moreRefused);
}

bool taken(const std::string& path) {
  struct stat st {};
  // lstat looks at the name itself and does not follow a link, so a link whose target is gone
  // still counts as taken; stat would report ENOENT for it.
  if (::lstat(path.c_str(), &st) == 0) return true;
  // errno is read straight after lstat, before another call can change it. An error outside these
  // cases, such as EIO, answers true, and import then asks for --force.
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
  if (a.positional.size() != 1) return wrongUse(err, i18n::tr("import takes one text file"));
  const std::string& textPath = a.positional[0];

  const std::string name = a.value("--name").value_or(fs::path(textPath).stem().string());
  if (name.empty()) return refused(err, i18n::tr("a list needs a name: give one with --name"));
  if (!listname::valid(name)) {
    return refused(err, i18n::format(i18n::tr("%1 cannot name a list: use only letters A to Z, "
                                              "digits, spaces, hyphens and underscores (%2 is "
                                              "added); give one with --name"),
                                     {quoted(name), listname::kExtension}));
  }

  const auto bytes = readTextFile(textPath, err);
  if (!bytes) return kRefused;
  const textlist::Read read = textlist::readText(*bytes);
  if (!read.ok()) {
    listRefusals(err, textPath, read);
    return refused(err, i18n::tr("nothing was written"));
  }
  if (read.words.empty()) {
    return refused(err,
                   i18n::format(i18n::tr("%1 holds no words; nothing was written"), {textPath}));
  }

  fs::path dir;
  if (const auto given = a.value("--dir")) {
    dir = *given;
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
      return refused(err, i18n::format(i18n::tr("there is no folder %1"), {dir.string()}));
  } else {
    dir = playFolder(env);
    if (dir.empty()) return refused(err, i18n::tr("HOME is not set: give the folder with --dir"));
    std::error_code ec;
    fs::create_directories(dir, ec);
  }
  const std::string target = (dir / (name + std::string(listname::kExtension))).string();
  if (taken(target) && !a.switches.contains("--force"))
    return refused(err, i18n::format(i18n::tr("%1 already exists; --force replaces it"), {target}));
  if (atomicfile::Unwritable why{};
      !atomicfile::write(target, textlist::listFileBytes(read.words), why))
    return refused(err, unwritable(target, why));
  out << i18n::format(i18n::trn("Made %1 with %2 word", "Made %1 with %2 words", read.words.size()),
                      {target, std::to_string(read.words.size())})
      << "\n";
  return kDone;
}

}  // namespace

// Compares the files themselves and not the spelling of the paths, so "a.vlm", "./a.vlm" and a
// link to it all match. An output that does not exist yet sets ec and gives false, which lets the
// export go on.
bool replacesTheList(const std::string& output, const std::string& list) {
  std::error_code ec;
  return fs::equivalent(output, list, ec);
}

namespace {

// A pipe or a device (/dev/full, a printer's queue through ">(lp)") is written to as it is, as
// the worksheet writes one, rather than refused as no file; false with the reason on failure.
bool writeThrough(const std::string& path, std::string_view bytes, atomicfile::Unwritable& why) {
  atomicfile::Passage passage;
  const bool ok = passage.open(path) && passage.put(bytes) && passage.close();
  if (!ok) why = *passage.failure();
  return ok;
}

int exportText(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Arguments a = parse(args, {"-o"}, {});
  if (!a.problem.empty()) return wrongUse(err, a.problem);
  if (a.positional.size() != 1) return wrongUse(err, i18n::tr("export takes one list file"));
  const auto words = readList(a.positional[0], err);
  if (!words) return kRefused;
  const std::string text = textlist::writeText(*words);
  const auto output = a.value("-o");
  if (!output || *output == "-") {
    // A full disk or a closed pipe is not success: the words did not arrive.
    out << text << std::flush;
    if (!out) return refused(err, i18n::tr("cannot write to standard output"));
    return kDone;
  }
  if (replacesTheList(*output, a.positional[0]))
    return wrongUse(err, i18n::tr("-o names the list itself; the list is kept"));
  atomicfile::Unwritable why{};
  const bool written = atomicfile::passesThrough(*output) ? writeThrough(*output, text, why)
                                                          : atomicfile::write(*output, text, why);
  if (!written) return refused(err, unwritable(*output, why));
  return kDone;
}

}  // namespace

std::string playFolder(const Environment& env) {
  fs::path base;
  // An empty path is not absolute, so an unset XDG_DATA_HOME and a relative one both fall through
  // to HOME.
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
  // One text a paragraph, so that a translator meets each on its own; the options and the words
  // in capitals a user types stay as they are.
  std::string out = i18n::tr(
      "Usage:\n"
      "  vellumora-lists import WORDS.txt [--name NAME] [--dir DIR] [--force]\n"
      "  vellumora-lists export LIST.vlm [-o FILE]\n"
      "  vellumora-lists worksheet LIST -o SHEET.pdf [--size COLSxROWS] [--directions WAYS]\n"
      "                  [--words N] [--title TEXT] [--bank sorted|list|none] [--large-print]\n"
      "                  [--key KEY.pdf | --no-key] [--seed N] [--paper a4|letter]\n"
      "                  [--language CODE] [--capital-sharp-s]\n"
      "  vellumora-lists worksheet LIST -o SHEET.pdf --layout boards [--level 1-4] [--seed N]\n"
      "                  [--paper a4|letter] [--language CODE]\n"
      "  vellumora-lists --help\n"
      "  vellumora-lists --version\n"
      "\n");
  out += i18n::tr(
      "import     Makes the word list NAME.vlm from a plain-text file with one word a line "
      "(UTF-8,\n"
      "           or UTF-16 with a byte-order mark; LF or CR LF). Blank lines are skipped and\n"
      "           spaces around a word trimmed. A word may have at most 12 characters, each one\n"
      "           of the printable ASCII characters other than the space, ! and \"; a list holds\n"
      "           at most 32767 words. If any line is refused, the first 20 are reported with\n"
      "           their line numbers, the rest counted, and nothing is written.\n"
      "           NAME: the text file's name without its ending, unless given; letters A to Z,\n"
      "           digits, spaces, hyphens and underscores. DIR: the play folder\n"
      "           ($XDG_DATA_HOME/vellumora, or ~/.local/share/vellumora), unless given.\n"
      "           An existing list, or anything else of that name, is replaced only with "
      "--force.\n");
  out += i18n::tr(
      "export     Writes the words of a list as UTF-8 text, one a line, to FILE or standard "
      "output.\n");
  out += i18n::tr(
      "worksheet  Makes a printable PDF from LIST: a list file (.vlm), the name of a list in the "
      "play\n"
      "           folder, or a plain-text file with one word a line, read as import reads it but\n"
      "           keeping every letter (accents, Greek, Cyrillic and the like) and the spaces, "
      "hyphens\n"
      "           and apostrophes of a word. -o - writes the sheet to standard output.\n"
      "\n");
  out += i18n::tr(
      "  The puzzle layout (the default): the whole list hidden in one grid, each word exactly "
      "once,\n"
      "  words crossing where their letters agree, the other cells filled with the words' own\n"
      "  letters. Each page has a title, instructions, a line for name, class and date, the grid "
      "and\n"
      "  the word bank. A list longer than a page holds, or than --words, becomes several puzzles "
      "in\n"
      "  the list's order, one a page. Words that cannot all be hidden are named, with the grid "
      "that\n"
      "  would take them, and nothing is written.\n"
      "  --size COLSxROWS  the grid, 6 to 30 each way (default 15x15; 12x12 in large print);\n"
      "                    --size N is an N x N grid\n"
      "  --directions WAYS a comma list of the ways words run:\n"
      "                      right      left to right\n"
      "                      down       top to bottom\n"
      "                      diagonal   down-right and up-right\n"
      "                      backwards  adds the reverse of each of those (right to left, ...)\n"
      "                    or one of\n"
      "                      easy       right,down\n"
      "                      medium     right,down,diagonal (the default)\n"
      "                      hard       right,down,diagonal,backwards: all eight directions\n"
      "  --words N         at most N words a puzzle (default: about one for every 9 cells)\n"
      "  --title TEXT      the title on each page (default: the list's name, as in \"Animals\")\n"
      "  --bank ORDER      the word bank sorted (default), in the list's order, or none\n"
      "  --large-print     letters of at least 18 points and fewer cells a page\n"
      "  --key KEY.pdf     where the answer key goes (default: SHEET-key.pdf beside the sheet; "
      "with\n"
      "                    -o - it must be given, or --no-key); --key - writes it to standard "
      "output\n"
      "  --no-key          makes no answer key\n"
      "  --capital-sharp-s ß becomes the capital ẞ in the grid, one cell, instead of SS\n"
      "\n");
  out += i18n::tr(
      "  The boards layout (--layout boards): one 15 x 12 board for each word, dealt as the game\n"
      "  deals at the skill level, six to a page, then answer-key pages in the same file giving "
      "each\n"
      "  word's row, column and direction.\n"
      "  --level 1-4       the game's skill levels: 1 up or down; 2 also right or left; 3 also\n"
      "                    up-right or down-left; 4 (the default) all eight directions. A word of\n"
      "                    more than 8 letters runs up, down, right or left at every level.\n"
      "\n");
  out += i18n::tr(
      "  Both layouts: the same list, options and --seed give the same files; without --seed one "
      "is\n"
      "  taken from the clock and printed in the footer. Paper: a4 (default) or letter.\n"
      "  --language CODE   the sheet's language (de, fr, es, en, or any other language code, "
      "whose\n"
      "                    texts are English where there is no translation), apart from the\n"
      "                    desktop's; the grid's capitals follow it too (tr and az: i becomes İ)\n"
      "\n");
  out += i18n::tr(
      "Exit status: 0 done, 1 input refused (the reasons on standard error), 2 wrong use.\n");
  return out;
}

bool languageCode(std::string_view code) {
  // ll or lll, then parts such as _CA, -Latn, .UTF-8 or @euro: never a path or an option.
  std::size_t letters = 0;
  while (letters < code.size() && std::isalpha(static_cast<unsigned char>(code[letters])) != 0)
    ++letters;
  if (letters < 2 || letters > 3) return false;
  return std::all_of(code.begin() + static_cast<std::ptrdiff_t>(letters), code.end(),
                     [](char c) {
                       return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' ||
                              c == '-' || c == '.' || c == '@';
                     }) &&
         code.find("..") == std::string_view::npos;
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const Environment& env) {
  // A worksheet's --help is shown in the language asked for.
  if (!args.empty() && args[0] == "worksheet") {
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--") break;
      std::optional<std::string> code;
      if (args[i] == "--language" && i + 1 < args.size()) code = args[i + 1];
      if (args[i].starts_with("--language=")) code = args[i].substr(11);
      if (code && languageCode(*code)) i18n::useLanguage(*code);
    }
  }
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
  if (args.empty()) return wrongUse(err, i18n::tr("no command given"));
  const std::string& command = args[0];
  if (command == "import") return importText(args, out, err, env);
  if (command == "export") return exportText(args, out, err);
  if (command == "worksheet") return makeWorksheet(args, out, err, env);
  return wrongUse(err, i18n::format(i18n::tr("unknown command %1"), {quoted(command)}));
}

}  // namespace lists
