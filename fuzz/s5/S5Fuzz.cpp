// S5 block files (*.s5d, *.s5): the import (first block header, the code into the store, the
// listing window's lines) and then the imported program run for a few scans over the plant's
// bit images, as the S5 simulation mode runs it.
//
// Input: the file's bytes.

#include "fuzz/support/Check.h"
#include "morvane/s5/S5Import.h"
#include "morvane/s5/S5Interpreter.h"

#include <cstdint>
#include <vector>

using namespace morvane;

namespace {

class FileHost : public s5::S5ImportHost {
public:
    FileHost(const std::uint8_t* data, std::size_t size)
        : file_(data, data + size)
    {
    }
    std::optional<std::string> ChooseS5File(const std::string&) override { return "fuzz.s5d"; }
    bool AskReplaceProgram() override { return true; }
    std::optional<std::vector<std::uint8_t>> ReadS5File(const std::string&) override { return file_; }
    void ShowMessage(const std::string&) override { }
    void ShowListing(const std::vector<std::string>& lines) override { Lines = lines.size(); }

    std::size_t Lines = 0;

private:
    std::vector<std::uint8_t> file_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FileHost host(data, size);
    s5::S5ProgramStore store;
    std::string path;
    int programFlag = 0;
    if (s5::ImportS5Program(host, store, path, programFlag) != s5::S5ImportOutcome::Loaded)
        return 0;
    // The heading, then the walk over the store ends: at most a line per byte of code and BE.
    FUZZ_CHECK(host.Lines >= 4 && host.Lines <= 4 + s5::S5CodeSize + 1);

    scene::BitImage inputs;
    scene::BitImage outputs;
    int reload = 1;
    store.ClearForRun();
    for (int scan = 0; scan < 4; ++scan) {
        for (int bit = 0; bit < 8; ++bit)
            inputs.Set(0, bit, ((scan + size) >> bit) & 1);
        s5::PrepareS5Scan(inputs, outputs);
        s5::RunS5Scan(store, reload, inputs, outputs);
    }
    return 0;
}
