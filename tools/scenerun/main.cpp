// scenerun: runs a scene file as Morvane's simulation would, without a display, and prints what
// the plant shows the PLC.
//
//   scenerun [--ticks N] [--set OP=VALUE@T]... [--press X,Y@T]... [--release X,Y@T]...
//            [--print ITEM]... [--each] FILE.sim
//
// Start: Morvane's view as its constructor and initial update leave it, without config.cfg (the
// settings keep their defaults) and without the splash, its client area 1024 x 800 at scroll
// position 0,0. FILE.sim is read as the Open command reads it, then the Simulation and RUN
// commands run through their handlers. No paint runs before tick 1; no clipboard, sound device,
// serial port or socket is used.
//
// Tick T (1 to N, default 1), in this order: every --set of T, in command-line order; every
// --press and --release of T, in command-line order (the view's left-button handlers at that
// client point, no modifier key, the grid on); Morvane's timer tick in simulation mode and RUN,
// whose clipboard step is replaced by QB0-QB7 unpacked into the output bits and the AQW values
// stored, then the input bytes packed; one paint (the scene painter, the element pass and the
// workpiece pass). As in the program, a release given in the same tick as its press is held
// back until the start of the next tick's timer step, so tick T sends the press.
//
// Sets: Q<b>.<i> (b, i 0-7; 0 or 1), QB<b> (b 0-7; 0-255), AQW<n> (n even, 0-86; -32768 to
// 65535, stored as its low 16 bits). A value stays until another set changes it.
//
// Prints, after the last tick (with --each after every tick, prefixed by the tick and a blank):
// ITEM=VALUE for I<b>.<i> (b 0-127), IB<b>, AIW<n> (signed 16 bits), Q<b>.<i>, QB<b>, AQW<n>,
// E<slot>.<column> (a number, or a text as stored) and W<index>.<field> (kind, x1, y1, x2, y2,
// held; kind 10 for an empty entry).
//
// Boxes shown from Open onward print "BOX: text" where they are shown (line breaks as \n) and are
// answered with their default button. Exit 0 after a run; 2 with one line on standard error and
// nothing on standard output for a bad option or value, or a file Open cannot read.
#include "platform/windows/App.h"
#include "tools/scenerun/RunnerArguments.h"
#include "tools/scenerun/SceneRunner.h"

#include <QtGlobal>

#include <cstdlib>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto run = scenerun::ParseArguments(args, error);
    if (!run) {
        std::cerr << "scenerun: " << error << '\n';
        return 2;
    }

    // No display is wanted: the offscreen platform unless the caller chose one. The toolkit's
    // own notes would break the one-line error contract, so they are dropped.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int appArgc = 1;
    platform::App app(appArgc, argv, "Morvane");

    std::ostringstream out;
    scenerun::SceneRunner runner(app, out);
    if (!runner.Start(run->File, error)) {
        std::cerr << "scenerun: " << run->File << ": " << error << '\n';
        return 2;
    }
    const auto printAll = [&](long long tick) {
        for (const scenerun::PrintItem& item : run->Prints) {
            if (run->Each)
                out << tick << ' ';
            out << item.Text << '=' << scenerun::ValueOf(runner, item) << '\n';
        }
    };
    for (long long tick = 1; tick <= run->Ticks; ++tick) {
        for (const scenerun::SetItem& set : run->Sets)
            if (set.Tick == tick)
                scenerun::Apply(runner, set);
        for (const scenerun::MouseItem& mouse : run->Mouse)
            if (mouse.Tick == tick) {
                if (mouse.Press)
                    runner.Press(mouse.X, mouse.Y);
                else
                    runner.Release(mouse.X, mouse.Y);
            }
        runner.Tick();
        if (run->Each)
            printAll(tick);
    }
    if (!run->Each)
        printAll(run->Ticks);
    std::cout << out.str();
    return 0;
}
