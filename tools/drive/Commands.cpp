/*
 * Turns lines of text into calls on a Driver and writes one line of JSON for each. runCommands
 * reads and filters the lines, and runCommand splits off the command word and picks the call.
 * Queries answer with their value and actions with null. The first failure ends the run, with the
 * failing line put in front of its message.
 */
#include "drive/Commands.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Failure.h"
#include "base/NumberText.h"
#include "drive/Driver.h"

namespace tovrane {

namespace {

/// The first word, and what follows the space after it.
std::pair<std::string, std::string> splitWord(const std::string& text) {
    // Without a space the whole text is the first word and the rest is empty. Only one space is
    // dropped, so "type name Li Bai" leaves "name Li Bai", which splits again into "name" and "Li
    // Bai".
    const std::size_t space = std::min(text.find(' '), text.size());
    return {text.substr(0, space), text.substr(std::min(space + 1, text.size()))};
}

// NaN fails both comparisons and is refused. The upper limit also keeps the cast to int in "give"
// within range; that cast drops any fraction.
double amountIn(const std::string& text) {
    constexpr double kLargest = 1e9;
    const std::optional<double> number = parseNumber(text);
    require(number && *number >= 0 && *number <= kLargest, fmt::format("\"{}\" is not a usable number", text));
    return *number;
}

Json jsonIn(const std::string& text) {
    std::optional<Json> value = parseJson(text);
    require(value.has_value(), fmt::format("{} is not JSON", text));
    return std::move(*value);
}

Json runCommand(Driver& driver, const std::string& line) {
    const auto [command, argument] = splitWord(line);
    const auto [first, rest] = splitWord(argument);

    if (command == "visible") return driver.visible(argument);
    if (command == "text") return driver.text(argument);
    if (command == "tips") return driver.tips();
    if (command == "get") return driver.get(argument);

    // clang-format off
    if      (command == "tap")        driver.tap(argument);
    else if (command == "press")      driver.press(argument);
    else if (command == "release")    driver.release();
    else if (command == "type")       driver.type(first, rest);
    else if (command == "wait")       driver.wait(amountIn(argument));
    else if (command == "until")      driver.until(argument);
    else if (command == "set")        driver.set(first, jsonIn(rest));
    else if (command == "give")       driver.give(static_cast<int>(amountIn(argument)));
    else if (command == "hub")        driver.hub();
    else if (command == "background") driver.background();
    else if (command == "foreground") driver.foreground();
    else if (command == "shot")       driver.shot(argument);
    else throw Failure("there is no such command");
    // clang-format on
    return nullptr;
}

}  // namespace

void runCommands(Driver& driver, std::istream& input, std::ostream& output) {
    // The wish to quit is tested before reading, so no further line is taken from the input once
    // the game has ended.
    for (std::string line; !driver.wantsToQuit() && std::getline(input, line);) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;
        try {
            // std::endl flushes, so a script that waits for each answer before it sends the next
            // command does not hang.
            output << dumpJson(runCommand(driver, line)) << std::endl;
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}: {}", line, error.what()));
        }
    }
}

}  // namespace tovrane
