#pragma once
// Help sources: UTF-8 text files of panels, compiled into a help library.
//
//   # a comment (a '#' in the first column)
//   :panel id=2100 title="Using Quizzle"      starts a panel; also level=2
//                                             (nesting in the contents) and
//                                             the flag `using` (the panel that
//                                             explains the help viewer)
//   :index Next Question                      an index keyword of the panel
//   :require 2100 2101 2210                   panels that must exist
//   text in help markup (HelpMarkup.h) up to the next :panel
//
// The compiler refuses sources with any fault: a repeated id, a link to a
// panel that does not exist, a required panel that is missing, bad markup.

#include <string>
#include <vector>

#include "platform/help/format/HelpLibrary.h"

namespace help {

struct SourceFile {
    std::string name;  // for the messages
    std::string text;
};

struct CompileResult {
    Library library;
    std::vector<std::string> errors;  // "file:line: message"; empty on success
};

CompileResult CompileSources(const std::vector<SourceFile>& files);

}  // namespace help
