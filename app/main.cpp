/*
 * Turns the command line into one game run and its exit code. The options, the input script and an
 * optional window view are prepared in that order, then moved into the run that plays them. A
 * script that does not load exits with 2 and a window that does not open with 1, both before any
 * run exists.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "app/InputScript.h"
#include "app/RunSummary.h"
#if VORTA_WINDOW
#include "app/WindowRun.h"
#endif

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = vorta_app::CommandLine::Parse(argc, argv, exitCode);
    if (!options) return exitCode;

    vorta_app::InputScript script;
    if (!options->inputFile.empty()) {
        std::string error;
        auto loaded = vorta_app::InputScript::Load(options->inputFile, error);
        if (!loaded) {
            std::cerr << "vorta: " << error << "\n";
            return 2;
        }
        script = std::move(*loaded);
    }

    // Stays null without the window option, or in a build without VORTA_WINDOW.
    std::unique_ptr<vorta_app::FrameView> view;
#if VORTA_WINDOW
    if (options->window) {
        std::string error;
        view = vorta_app::WindowRun::Open(*options, error);
        if (!view) {
            std::cerr << "vorta: --window: " << error << "\n";
            return 1;
        }
    }
#endif

    // Copied out first, because the options are moved into the run on the next line.
    const bool summary = options->summary;
    vorta_app::GameRun run(std::move(*options), std::move(script), std::move(view));
    exitCode = run.Play();
    if (summary && exitCode == 0) std::cout << vorta_app::RunSummary::Read().dump() << std::endl;
    return exitCode;
}
