/*
 * Reads the options, starts the Driver and then runs standard input line by line, printing one
 * reply for each. Replies are flushed one by one, so a program at the other end of a pipe can wait
 * for each before it sends the next command. The first Failure ends the run with a failing exit
 * code, and later lines are not read.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/base/Log.h"

namespace {

// An empty result means that the text is accepted. An empty key is refused, but "KEY=" passes and
// saves an empty value.
std::string checkAssignment(const std::string& text) {
    const auto equals = text.find('=');
    return equals == 0 || equals == std::string::npos ? "expected KEY=VALUE" : "";
}

void bind(drive::Options& options, CLI::App& commandLine) {
    const auto setValues = [&options](const std::vector<std::string>& assignments) {
        for (const std::string& text : assignments) {
            // Splits at the first equals sign, so "a=b=c" sets a to "b=c". A key given twice keeps
            // its last value.
            const auto equals = text.find('=');
            options.values[text.substr(0, equals)] = text.substr(equals + 1);
        }
    };
    options.game.bindTo(commandLine);
    commandLine.add_option("--levels", options.levels, "Another level catalogue")
        ->type_name("FILE")
        ->check(CLI::Validator(CLI::ExistingFile).description(""));
    commandLine.add_option("--now", options.now, "Where the calendar clock starts")->type_name("UNIX");
    commandLine.add_option("--seed", options.seed, "Seeds the random numbers")->type_name("N");
    commandLine.add_option_function<std::vector<std::string>>("--set", setValues, "Writes a saved value first")
        ->type_name("KEY=VALUE")
        ->check(checkAssignment);
    commandLine.add_flag("--draw", options.draw, "Renders every tick");
    commandLine.footer("Commands, one a line on standard input:\n" + drive::describeCommands());
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    CLI::App commandLine("Plays the whole game from a script, with no display.", "thistledown-drive");
    bind(options, commandLine);
    if (const auto status = zun::parseCommandLine(commandLine, argc, argv)) return *status;

    // Declared outside the try block so that the handler can name the command that failed.
    std::string line;
    try {
        drive::Driver driver(options);
        while (std::getline(std::cin, line)) std::cout << drive::runCommand(driver, line) << std::endl;
    } catch (const drive::Failure& failure) {
        if (!line.empty()) engine::logError("{}: {}", line, failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
