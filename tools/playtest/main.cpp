/*
 * Looks up the first argument in a table of commands, hands the words after it to an Options
 * object and returns the command's own exit code. Without a match it prints a usage line for every
 * command to stderr and returns 2. A std::exception thrown while the options are read or the
 * command runs ends in the handler round main, which prints its text and returns 1.
 */
#include <fmt/core.h>

#include "playtest/commands.h"

namespace {

struct Command {
    std::string_view name;
    int (*run)(td::Options&);
    std::string_view usage;
};

constexpr Command commands[] = {
    {"tour", td::tour_command, "--out DIR [--only PREFIX] [--width PIXELS]"},
    {"sharpness", td::sharpness_command, "--out DIR [--only PREFIX] [--width PIXELS]"},
    {"frames", td::frames_command, "[--only PREFIX] [--width PIXELS] [--repeats N]"},
    {"sheets", td::sheets_command, "--out DIR"},
    {"run", td::run_command,
     "--seed N --floors N [--mode normal|speed|daily|arcade] [--difficulty 0..2] [--hero 0..7] [--boost] [--tutorial]\n"
     "    [--window [--size WIDTHxHEIGHT]] (shown in a real window as it plays)"},
    {"monkey", td::monkey_command,
     "--seed N --frames N [--from fresh|taught|mid_run|late_run|rich|wheel]\n"
     "    (a long session by hand: playtest monkey --seed N --frames 1000000 --from STAGE, in the sanitize build)"},
};

}  // namespace

int main(int argc, char** argv) try {
    for (const Command& command : commands) {
        // argc is tested first, since argv[1] is null when no command is given.
        if (argc < 2 || command.name != argv[1]) continue;
        td::Options options({argv + 2, argv + argc});
        return command.run(options);
    }
    for (const Command& command : commands) fmt::print(stderr, "usage: playtest {} {}\n", command.name, command.usage);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
