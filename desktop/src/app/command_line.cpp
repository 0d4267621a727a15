/*
 * Turns the program's arguments into a Command and writes the texts that answer one: the version,
 * the help and the refusal. The parser walks the arguments once, finds each value option in a
 * small table, checks its value by fixed rules or against the index of models, and gathers the
 * mistakes instead of stopping at the first. One mistake is enough to make the result a refusal.
 * Nothing is printed here; the texts are returned to the caller.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/identity.h"
#include "data/model_index.h"

namespace vornik {

namespace {

// Ties an option's name to the StartOptions member it fills, so that one piece of code in the
// parser serves every row.
struct ValueOption {
  std::string_view name;
  std::optional<std::string> StartOptions::*slot;
};
// A new row also needs its own branch in value_mistake, where a name other than --theme and --ask
// is checked as a model to open.
constexpr std::array<ValueOption, 3> kValueOptions{{
    {"--open", &StartOptions::open},
    {"--theme", &StartOptions::theme},
    {"--ask", &StartOptions::ask},
}};
constexpr std::array<std::string_view, 5> kFlags{"-V", "--version", "-h", "--help", "--selftest"};

bool has(const std::vector<std::string>& args, std::string_view a) {
  return std::find(args.begin(), args.end(), a) != args.end();
}

bool is_flag(std::string_view a) { return std::find(kFlags.begin(), kFlags.end(), a) != kFlags.end(); }

const ValueOption* value_option(std::string_view name) {
  for (const ValueOption& o : kValueOptions)
    if (o.name == name) return &o;
  return nullptr;
}

// An argument that reads as an option rather than as a value: "--theme" after "--ask" is the
// user's next option, never a question.
bool looks_like_option(std::string_view a) {
  // Because of the "--" test, a question that starts with two dashes has to be written as
  // --ask=--text; a single dash, as in "-5", still passes as a value.
  return a.starts_with("--") || is_flag(a) || value_option(a) != nullptr;
}

std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

bool blank(std::string_view s) {
  // True for an empty string too, so "--ask=" is refused like a question made of spaces.
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Why a value cannot be used, or nothing when it can.
std::optional<std::string> value_mistake(std::string_view option, const std::string& value) {
  if (option == "--theme") {
    if (value == "dark" || value == "light") return std::nullopt;
    return "--theme " + quoted(value) + " is neither dark nor light";
  }
  if (option == "--ask") {
    if (blank(value)) return "--ask " + quoted(value) + " holds no question";
    return std::nullopt;
  }
  // --open: the model, or a capability of it, as the index of models lists them.
  const size_t slash = value.find('/');
  // Without a slash the count is npos and the whole value is the model; "m/a/b" splits at the
  // first slash into "m" and "a/b".
  const std::string_view model = std::string_view(value).substr(0, slash);
  const std::string_view key = slash == std::string::npos ? std::string_view() : std::string_view(value).substr(slash + 1);
  for (const IndexModel& m : model_index()) {
    if (m.id != model) continue;
    // Both "m" and "m/" arrive here with an empty key and name the model alone.
    if (key.empty()) return std::nullopt;
    for (const IndexTopic& t : m.topics)
      for (const IndexCapability& c : t.caps)
        if (c.key == key) return std::nullopt;
    return "--open " + quoted(value) + ": the model " + std::string(model) + " has no capability " + quoted(key);
  }
  return "--open " + quoted(value) + ": no model is called " + quoted(model) + " (give " + kModelId + " or " +
         kModelId + "/<capability>)";
}

}  // namespace

Command parse_command_line(const std::vector<std::string>& args) {
  Command c;
  // Looked for across all the arguments before anything is checked, so "--theme blue --help"
  // prints the help and reports no mistake.
  if (has(args, "-V") || has(args, "--version")) {
    c.action = CommandAction::Version;
    return c;
  }
  if (has(args, "-h") || has(args, "--help")) {
    c.action = CommandAction::Usage;
    return c;
  }
  bool selftest = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--selftest") {
      if (selftest) c.mistakes.push_back("--selftest is given more than once");
      selftest = true;
      continue;
    }
    // The first '=' ends the name: "--ask=a=b" gives --ask the value "a=b". Without one, eq is
    // npos and name is the whole argument.
    const size_t eq = a.starts_with("--") ? a.find('=') : std::string::npos;
    const std::string_view name = std::string_view(a).substr(0, eq);
    const ValueOption* option = value_option(name);
    if (!option) {
      if (a.starts_with("-") && a.size() > 1) c.mistakes.push_back("unknown option " + quoted(a));
      else c.mistakes.push_back("unexpected argument " + quoted(a));
      continue;
    }
    std::optional<std::string> value;
    if (eq != std::string::npos) {
      value = a.substr(eq + 1);
    } else if (i + 1 < args.size() && !looks_like_option(args[i + 1])) {
      // Steps past the value, or the loop would read it again as an argument of its own.
      value = args[++i];
    } else {
      c.mistakes.push_back(std::string(name) + " needs a value" +
                           (name == "--ask" ? ": the text of a question" : name == "--theme" ? ": dark or light" : ""));
      continue;
    }
    std::optional<std::string>& slot = c.options.*(option->slot);
    // Tested after the value has been consumed, so a repeat yields one mistake and the first value
    // stays.
    if (slot) {
      c.mistakes.push_back(std::string(name) + " is given more than once");
      continue;
    }
    if (std::optional<std::string> mistake = value_mistake(name, *value)) c.mistakes.push_back(*mistake);
    // Stored even when the value was refused, so that a later repeat is still noticed; the
    // recorded mistake turns the command into a refusal anyway.
    slot = std::move(value);
  }
  // Mistakes outrank --selftest; with neither, the action keeps its default, Window.
  if (!c.mistakes.empty()) c.action = CommandAction::Refuse;
  else if (selftest) c.action = CommandAction::SelfTest;
  return c;
}

std::string version_line() {
  // Stays empty when the index lists no such model, and the line then leaves out the version of
  // the model.
  std::string model_version;
  for (const IndexModel& m : model_index())
    if (m.id == kModelId) model_version = m.version;
  return std::string(kProgramName) + " " + kVersion + " (" + window_title() + "; model " + kModelId +
         (model_version.empty() ? "" : " version " + model_version) + ")\n";
}

std::string help_text() {
  const std::string p = kProgramName;
  return "usage: " + p + " [--open <model>/<capability>] [--theme dark|light] [--ask \"question\"]\n" +
         "       " + p + " --selftest | --version | --help\n" +
         "\n" + window_title() + ", offline.\n" +
         "\n"
         "  --ask \"question\"              open the window with this question read (and answered\n"
         "                                when it names its result)\n"
         "  --open <model>/<capability>   open a capability's page and compute its worked example,\n"
         "                                e.g. --open " + kModelId + "/ie_eoq;\n"
         "                                --open " + kModelId + " opens the model's overview\n"
         "                                (--ask wins over --open)\n"
         "  --theme dark|light            the window's theme (without it, the desktop's preference)\n"
         "  --selftest                    solve every capability's worked example, draw its figures,\n"
         "                                print the report and exit (status 0 on PASS, 1 on FAIL)\n"
         "  -V, --version                 print the program's version and exit\n"
         "  -h, --help                    print this help and exit\n"
         "\n"
         "An option's value follows it as the next argument or after '=' (--theme=dark).\n";
}

std::string refusal_text(const std::vector<std::string>& mistakes) {
  const std::string p = kProgramName;
  std::string out;
  for (const std::string& m : mistakes) out += p + ": " + m + "\n";
  out += "usage: " + p + " [--open <model>/<capability>] [--theme dark|light] [--ask \"question\"] | --selftest\n";
  out += "Try '" + p + " --help' for more information.\n";
  return out;
}

}  // namespace vornik
