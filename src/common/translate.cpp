// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/translate.h"

#include <libintl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

namespace i18n {

namespace {

constexpr const char* kDomain = "vellumora";

std::once_flag started;
std::string folder;                      // where the catalogues lie; empty where none was found
std::vector<std::string> chosen;         // the languages looked in, first first; none: English
std::string written;                     // what LANGUAGE was last set to here
std::optional<std::string> desktopList;  // the desktop's own LANGUAGE

// English is the texts' own language, so a list stops there; C and POSIX are English too.
bool english(std::string_view language) {
  const std::string_view name = language.substr(0, language.find_first_of(".@"));
  return name.empty() || name == "C" || name == "POSIX" || name == "en" || name.starts_with("en_");
}

std::vector<std::string> upToEnglish(std::string_view list) {
  std::vector<std::string> out;
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const std::string_view one = list.substr(0, colon);
    if (!one.empty()) {
      if (english(one)) break;
      out.emplace_back(one);
    }
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return out;
}

const char* variable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// The desktop's languages as gettext reads them: the locale of LC_ALL, LC_MESSAGES or LANG
// (the first that is set), and, unless that locale is C or POSIX, LANGUAGE's list before it.
std::vector<std::string> desktopLanguages() {
  // LANGUAGE as the desktop set it: a value written here stands for the one it replaced.
  const char* now = std::getenv("LANGUAGE");
  if (!now || now != written) desktopList = now ? std::optional<std::string>(now) : std::nullopt;
  const char* locale = variable("LC_ALL");
  if (!locale) locale = variable("LC_MESSAGES");
  if (!locale) locale = variable("LANG");
  if (!locale || std::string_view(locale) == "C" || std::string_view(locale) == "POSIX") return {};
  const char* list = desktopList && !desktopList->empty() ? desktopList->c_str() : nullptr;
  return upToEnglish(list ? list : locale);
}

// The catalogues' folder, found from the executable's: <exe>/locale in the build tree, its
// parent's for the tests, share/locale beside bin/ or two levels up from libexec/vellumora/.
std::string localeFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path here = exe.parent_path();
  for (const std::filesystem::path& candidate :
       {here / "locale", here / ".." / "locale", here / ".." / "share" / "locale",
        here / ".." / ".." / "share" / "locale"}) {
    if (std::filesystem::is_directory(candidate, error))
      return candidate.lexically_normal().string();
  }
  return {};
}

// Tells gettext the chosen list. gettext takes LANGUAGE's list only when the messages locale
// is not C, and a locale the system has not generated (de_DE.UTF-8 on a fresh machine) cannot be
// set; C.UTF-8, which every system has, then stands in for it, so that the list still counts.
// Only LC_MESSAGES is set, so that numbers and collation stay as the program had them.
void apply(std::vector<std::string> languages, bool fromDesktop) {
  chosen = std::move(languages);
  if (fromDesktop) std::setlocale(LC_MESSAGES, "");
  const char* current = std::setlocale(LC_MESSAGES, nullptr);
  const std::string_view name = current ? current : "C";
  if (!chosen.empty() && (name == "C" || name == "POSIX")) std::setlocale(LC_MESSAGES, "C.UTF-8");
  std::string list;
  for (const std::string& language : chosen) list += (list.empty() ? "" : ":") + language;
  // An empty list asks for the texts as written, whatever the locale.
  written = list.empty() ? "C" : list;
  ::setenv("LANGUAGE", written.c_str(), 1);
  // A changed list reaches gettext's cache of looked-up texts only through a new count of
  // loaded catalogues, which setting the text domain raises.
  ::textdomain(::textdomain(nullptr));
}

void start() {
  std::call_once(started, [] {
    const int saved = errno;
    folder = localeFolder();
    if (!folder.empty()) ::bindtextdomain(kDomain, folder.c_str());
    ::bind_textdomain_codeset(kDomain, "UTF-8");
    apply(desktopLanguages(), true);
    errno = saved;
  });
}

// A catalogue lookup that leaves errno as it was, so that a file error's reason read after a
// translated text is still the file's.
template <typename Lookup>
const char* keepingErrno(Lookup lookup) {
  start();
  const int saved = errno;
  const char* found = lookup();
  errno = saved;
  return found;
}

// gettext hands back its argument where no catalogue holds it, else the catalogue's text,
// which stays in place as long as the program runs.
const char* lookUp(const char* english) {
  return keepingErrno([english] { return ::dgettext(kDomain, english); });
}

}  // namespace

const char* tr(const char* english) {
  return lookUp(english);
}

const char* trc(const char* context, const char* english) {
  // A text with a context is stored under "context\004text".
  thread_local std::string key;
  key.assign(context).append(1, '\004').append(english);
  const char* found = lookUp(key.c_str());
  return found == key.c_str() ? english : found;
}

const char* trn(const char* one, const char* many, unsigned long count) {
  return keepingErrno([=] { return ::dngettext(kDomain, one, many, count); });
}

void useLanguage(std::string_view code) {
  start();
  apply(upToEnglish(code), false);
}

void useDesktopLanguage() {
  start();
  apply(desktopLanguages(), true);
}

std::vector<std::string> languages() {
  start();
  std::vector<std::string> out;
  for (const std::string& language : chosen) {
    // de_DE.UTF-8@euro is looked for as de_DE, then as de.
    const std::string bare = language.substr(0, language.find_first_of(".@"));
    out.push_back(bare);
    const std::size_t underscore = bare.find('_');
    if (underscore != std::string::npos) out.push_back(bare.substr(0, underscore));
  }
  return out;
}

bool hasCatalogue(std::string_view language) {
  start();
  if (folder.empty() || language.empty()) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(
      std::filesystem::path(folder) / language / "LC_MESSAGES" / (std::string(kDomain) + ".mo"),
      error);
}

std::string joined(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  std::string out = names.front();
  for (std::size_t i = 1; i < names.size(); ++i)
    out = format(i + 1 == names.size() ? tr("%1 and %2") : tr("%1, %2"), {out, names[i]});
  return out;
}

std::string format(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      if (next == '%') {
        out += '%';
        ++i;
        continue;
      }
      if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args.size()) {
        out += *(args.begin() + (next - '1'));
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace i18n
