// What the subcommands of murvel share: exit codes, board printing, opening a file, and the list of commands.
#pragma once

#include <CLI/App.hpp>
#include <CLI/Validators.hpp>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>

#include "model/board.h"

namespace murvel::cli {

// Exit codes of every subcommand; each command's --help footer says which of them it uses.
enum Exit : int {
  exSolved = 0,
  exStuck = 1,
  exContradiction = 2,
  exUnusable = 3,
  exWriteFailed = 4,
  exUsage = 64,
};

// A cell as the board labels name it: row letter, then column number ("E5").
std::string cellName(const Board& b, int c);
// The digits of an option set in ascending order ("135").
std::string digitsOf(std::uint8_t set);
// The digits block of printBoard alone.
void printDigits(std::ostream& out, const Board& b);
// The board as a table: one block for digits, one for groups, one for options.
void printBoard(std::ostream& out, const Board& b, std::uint8_t mode);
// Opens a puzzle by what the file holds, whatever its name: a record, a text, a code or a picture (read
// by the picture helper); "-" is standard input, and a code given in place of a file name is the puzzle
// itself. Nothing is half loaded; on failure prints "murvel: PATH: MESSAGE" to stderr and returns false.
// picture: how a picture is read (what murvel import -v asks), default options otherwise.
struct ImportOptions;
bool openFile(const std::string& path, Board& b, std::uint8_t& mode, const ImportOptions* picture = nullptr);

enum class InputResult : std::uint8_t { ok, notFound, notReadable, tooLarge };
// All of FILE ("-" for standard input), refused past limit bytes.
InputResult readInput(const std::string& file, std::string& data, std::size_t limit);

// "9x9", "12x10" (also with a capital X); false when it is not two sides of 4..15.
bool parseSize(const std::string& text, int& columns, int& rows);

// Whether OUT names standard output: "-", or /dev/stdout and its aliases, which a rename must not replace.
bool isStandardOutput(const std::string& out);
// Writes bytes to OUT, standard output or a file replaced whole; on failure prints
// "murvel: OUT: schrijffout..." to stderr and returns false.
bool writeOutput(const std::string& out, std::span<const std::uint8_t> bytes);
bool writeOutput(const std::string& out, const std::string& bytes);
// Flushes standard output at the end of a run: false when anything written there was lost.
bool finishStandardOutput();
// Whether a lost write to standard output has been reported already (by writeOutput).
bool standardOutputReported();

// A whole number from low to high as typed; anything else is named as no such number.
CLI::Validator wholeNumber(long long low, long long high);
// Refuses an empty argument (a file name of "" is a slip, not a name).
const CLI::Validator& nonEmpty();
// Refuses standard output for OUT where the command prints its report there.
const CLI::Validator& aFileName();
// FILE, the puzzle every reading command takes, in any of the forms it may come in.
CLI::Option* addPuzzleArgument(CLI::App* cmd, std::string& file);
// -o OUT where the command's report goes to standard output, so OUT must name a file.
CLI::Option* addOutFile(CLI::App* cmd, std::string& out, const std::string& what);

// Each subcommand lives in its own cmd_NAME.cpp: its add function registers options, help texts and a
// callback that stores the command's exit code in `exit`. main.cpp lists them, by name, in the order --help
// shows; a new command is one file, one line below and one in that table.
void addPatternsCommand(CLI::App& app, int& exit);
void addShowCommand(CLI::App& app, int& exit);
void addHintsCommand(CLI::App& app, int& exit);
void addSolveCommand(CLI::App& app, int& exit);
void addRateCommand(CLI::App& app, int& exit);
void addCheckCommand(CLI::App& app, int& exit);
void addMinimizeCommand(CLI::App& app, int& exit);
void addGenerateCommand(CLI::App& app, int& exit);
void addExportCommand(CLI::App& app, int& exit);
void addImportCommand(CLI::App& app, int& exit);
void addDailyCommand(CLI::App& app, int& exit);
void addCodeCommand(CLI::App& app, int& exit);
void addBookletCommand(CLI::App& app, int& exit);

}  // namespace murvel::cli
