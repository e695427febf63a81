// quizzle-hlpc: compiles help sources into the help library.
//
//   quizzle-hlpc -o Quizzle.HLP a.qhs b.qhs ...   compile; no output on any fault
//   quizzle-hlpc -o Quizzle.de.HLP --fallback Quizzle.HLP de/*.qhs
//                                                 a language's library: every panel
//                                                 its sources lack is the fallback's
//   quizzle-hlpc --list Quizzle.HLP               list the panels of a library

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/help/format/HelpLibrary.h"
#include "platform/help/format/HelpSource.h"

namespace {

bool ReadWholeFile(const std::string& name, std::string& text)
{
    std::ifstream in(name, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

// Written beside the target first, so a failed write never leaves half a library.
bool WriteWholeFile(const std::string& name, const std::string& bytes)
{
    const std::string temporary = name + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
            return false;
    }
    if (std::rename(temporary.c_str(), name.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

// The fallback's contents in its order and nesting, each panel from the
// translation where it has one; a panel only the translation has comes
// last. Every panel the program asks for is in the fallback, so it is here.
help::Library WithFallback(const help::Library& translated, const help::Library& fallback)
{
    help::Library merged;
    merged.usingHelpPanel = fallback.usingHelpPanel;
    for (const help::Panel& panel : fallback.panels) {
        const help::Panel* own = translated.Find(panel.id);
        merged.panels.push_back(own ? *own : panel);
        merged.panels.back().level = panel.level;
    }
    for (const help::Panel& panel : translated.panels) {
        if (!fallback.Find(panel.id)) {
            merged.panels.push_back(panel);
            merged.panels.back().level = 1;
        }
    }
    return merged;
}

bool ReadLibraryFile(const std::string& name, help::Library& library)
{
    std::string bytes, error;
    if (!ReadWholeFile(name, bytes)) {
        std::cerr << name << ": cannot read\n";
        return false;
    }
    if (!help::ReadLibrary(bytes, library, error)) {
        std::cerr << name << ": " << error << "\n";
        return false;
    }
    return true;
}

int Usage()
{
    std::cerr << "usage: quizzle-hlpc -o LIBRARY [--fallback LIBRARY] SOURCE...\n"
                 "       quizzle-hlpc --list LIBRARY\n";
    return 2;
}

int List(const std::string& name)
{
    help::Library library;
    if (!ReadLibraryFile(name, library))
        return 1;
    for (const help::Panel& panel : library.panels) {
        std::cout << std::string(2 * (panel.level - 1), ' ') << panel.id << "  " << panel.title;
        if (panel.id == library.usingHelpPanel)
            std::cout << "  (using help)";
        std::cout << "\n";
        for (const std::string& keyword : panel.keywords)
            std::cout << std::string(2 * panel.level, ' ') << "index: " << keyword << "\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--list")
        return List(args[1]);
    if (args.size() < 3 || args[0] != "-o")
        return Usage();

    const std::string output = args[1];
    size_t first = 2;
    help::Library fallback;
    const bool withFallback = args[2] == "--fallback";
    if (withFallback) {
        if (args.size() < 5)
            return Usage();
        if (!ReadLibraryFile(args[3], fallback))
            return 1;
        first = 4;
    }
    std::vector<help::SourceFile> sources;
    for (size_t i = first; i < args.size(); ++i) {
        help::SourceFile file{args[i], {}};
        if (!ReadWholeFile(file.name, file.text)) {
            std::cerr << file.name << ": cannot read\n";
            return 1;
        }
        sources.push_back(std::move(file));
    }
    const help::CompileResult result = help::CompileSources(sources);
    for (const std::string& error : result.errors)
        std::cerr << error << "\n";
    if (!result.errors.empty()) {
        std::cerr << "quizzle-hlpc: " << result.errors.size() << " fault(s); " << output << " not written\n";
        return 1;
    }
    const help::Library library = withFallback ? WithFallback(result.library, fallback) : result.library;
    if (!WriteWholeFile(output, help::WriteLibrary(library))) {
        std::cerr << output << ": cannot write\n";
        return 1;
    }
    return 0;
}
