/*
 * Fills the run options from the command line, keeping the caller's values for whatever is not
 * given. Most options write straight into the variable bound to them; the data folder and mute go
 * through locals that are applied once parsing has succeeded.
 */
#include "engine/app/command_line.h"

#include <CLI/CLI.hpp>

namespace engine {

std::optional<int> ParseCommandLine(int argc, char** argv, RunOptions& options, const std::vector<ExtraFlag>& extras) {
    CLI::App app(options.title);
    std::string data;
    bool mute = false;
    const CLI::Range pixels(240, 16384);
    app.add_option("--server", options.server, "Play on this server instead of the one on this computer")
        ->type_name("URL");
    app.add_option("--data", data, "Keep settings and saved data in this folder")->type_name("DIR");
    app.add_flag("--touch", options.touch, "Show the on-screen controls; the mouse acts as a finger");
    // The option is kept because its count tells whether the player gave a size, even one equal to
    // the default.
    const CLI::Option* width = app.add_option("--width", options.width, "The window's width")->check(pixels);
    const CLI::Option* height = app.add_option("--height", options.height, "The window's height")->check(pixels);
    app.add_flag("--mute", mute, "Do not open the sound card");
    app.add_option("--seed", options.seed, "Seed the random numbers");
    for (const ExtraFlag& flag : extras) {
        // Parsing writes through the caller's pointer, so its variable must still exist then.
        if (const auto* text = std::get_if<std::string*>(&flag.value)) {
            app.add_option(flag.name, **text, flag.help);
        } else {
            app.add_flag(flag.name, *std::get<bool*>(flag.value), flag.help);
        }
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the help or the error and gives the exit code, which is 0 for --help.
        return app.exit(error);
    }
    // A size that the player asked for is his to keep.
    if (width->count() > 0 || height->count() > 0) options.fitToDisplay = false;
    // Made absolute now, so a later change of working directory cannot move it.
    if (!data.empty()) options.dataFolder = std::filesystem::absolute(data);
    options.sound = options.sound && !mute;
    options.assetFolders = {InstallFolder() / "assets"};
    return std::nullopt;
}

}  // namespace engine
