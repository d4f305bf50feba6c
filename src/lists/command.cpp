#include "lists/command.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "common/atomicfile.h"
#include "lists/worksheet.h"
#include "lists/worksheetpdf.h"
#include "wordlists/listfile.h"
#include "wordlists/listname.h"
#include "wordlists/textlist.h"

namespace lists {

namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = "vellumora-lists";

// The arguments after the command's name: positional ones, options with a value, and switches.
struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;
  std::set<std::string> switches;
  std::string problem;  // set on wrong use
  std::optional<std::string> value(const std::string& option) const {
    const auto at = values.find(option);
    if (at == values.end()) return std::nullopt;
    return at->second;
  }
};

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

// Says that a file atomicfile::read refused cannot be read, and why, as read() told it.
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
    case atomicfile::Unreadable::NoPermission:
    case atomicfile::Unreadable::Failed:
      break;
  }
  return said + ": " + atomicfile::reason(why);
}

// Says that atomicfile::write left a file alone, and why.
std::string unwritable(const std::string& path, atomicfile::Unwritable why) {
  return "cannot write " + path + ": " + atomicfile::reason(why);
}

// A list file's words, or the reason it cannot be read.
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
  return std::move(decoded.words);
}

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

  atomicfile::Unreadable why{};
  const auto bytes = atomicfile::read(textPath, why);
  if (!bytes) return refused(err, unreadable(textPath, why));
  const textlist::Read read = textlist::readText(*bytes);
  if (!read.ok()) {
    for (const auto& refusal : read.refused)
      err << textPath << ": " << textlist::describe(refusal) << "\n";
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
  if (atomicfile::exists(target) && !a.switches.contains("--force"))
    return refused(err, target + " already exists; --force replaces it");
  if (atomicfile::Unwritable why{};
      !atomicfile::write(target, textlist::listFileBytes(read.words), why))
    return refused(err, unwritable(target, why));
  out << "Made " << target << " with " << read.words.size()
      << (read.words.size() == 1 ? " word\n" : " words\n");
  return kDone;
}

// Whether writing `output` would replace the list being read.
bool replacesTheList(const std::string& output, const std::string& list) {
  std::error_code ec;
  return fs::equivalent(output, list, ec);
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
  if (atomicfile::Unwritable why{}; !atomicfile::write(*output, text, why))
    return refused(err, unwritable(*output, why));
  return kDone;
}

template <class Number>
std::optional<Number> wholeNumber(const std::string& text) {
  Number value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int makeWorksheet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const Environment& env) {
  const Arguments a = parse(args, {"-o", "--level", "--seed", "--paper"}, {});
  if (!a.problem.empty()) return wrongUse(err, a.problem);
  if (a.positional.size() != 1) return wrongUse(err, "worksheet takes one list file");
  const auto output = a.value("-o");
  if (!output || output->empty()) return wrongUse(err, "worksheet needs -o SHEET.pdf");

  int level = worksheet::kHighestLevel;
  if (const auto given = a.value("--level")) {
    const auto n = wholeNumber<int>(*given);
    if (!n || *n < worksheet::kLowestLevel || *n > worksheet::kHighestLevel)
      return wrongUse(err, "--level takes 1, 2, 3 or 4");
    level = *n;
  }
  std::uint64_t seed = env.clockSeed;
  if (const auto given = a.value("--seed")) {
    const auto n = wholeNumber<std::uint64_t>(*given);
    if (!n) return wrongUse(err, "--seed takes a whole number from 0 to 18446744073709551615");
    seed = *n;
  }
  worksheet::Paper paper = worksheet::Paper::A4;
  if (const auto given = a.value("--paper")) {
    if (*given == "letter") {
      paper = worksheet::Paper::Letter;
    } else if (*given != "a4") {
      return wrongUse(err, "--paper takes a4 or letter");
    }
  }

  const std::string& listPath = a.positional[0];
  if (replacesTheList(*output, listPath))
    return wrongUse(err, "-o names the list itself; the list is kept");
  const auto words = readList(listPath, err);
  if (!words) return kRefused;
  if (words->empty()) return refused(err, listPath + " holds no words");

  const worksheet::Sheet sheet =
      worksheet::deal(fs::path(listPath).stem().string(), *words, level, seed);
  if (atomicfile::Unwritable why{};
      !atomicfile::write(*output, worksheet::renderPdf(sheet, paper), why))
    return refused(err, unwritable(*output, why));
  out << "Wrote " << *output << ": " << sheet.boards.size()
      << (sheet.boards.size() == 1 ? " board" : " boards") << ", level " << level << ", seed "
      << seed << "\n";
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
  vellumora-lists worksheet LIST.vlm -o SHEET.pdf [--level 1-4] [--seed N] [--paper a4|letter]
  vellumora-lists --help

import     Makes the word list NAME.vlm from a plain-text file with one word a line (UTF-8,
           LF or CR LF). Blank lines are skipped and spaces around a word trimmed. A word may
           have at most 12 characters, each one of the printable ASCII characters other than
           the space, ! and "; a list holds at most 32767 words. If any line is refused, each one is
           reported with its line number and nothing is written.
           NAME: the text file's name without its ending, unless given; letters A to Z, digits,
           spaces, hyphens and underscores. DIR: the play folder
           ($XDG_DATA_HOME/vellumora, or ~/.local/share/vellumora), unless given.
           An existing list is replaced only with --force.
export     Writes the words of a list as UTF-8 text, one a line, to FILE or standard output.
worksheet  Makes a printable PDF: one 15 x 12 board for each word, dealt as the game deals at
           the skill level (default 4), then answer-key pages giving each word's row, column and
           direction. The same list, level and seed give the same sheet; without --seed one is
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
  }
  if (args.empty()) return wrongUse(err, "no command given");
  const std::string& command = args[0];
  if (command == "import") return importText(args, out, err, env);
  if (command == "export") return exportText(args, out, err);
  if (command == "worksheet") return makeWorksheet(args, out, err, env);
  return wrongUse(err, "unknown command " + quoted(command));
}

}  // namespace lists
