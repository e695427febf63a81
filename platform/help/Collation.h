#pragma once
#include <QCollator>
#include <QString>

namespace help {

// The help's words are ordered and found the way a reader of the language in
// use expects: "Énigmes" among the E's, and "enigmes" finding it.
QCollator IndexCollator();
// The text with case and accents set aside, for finding words in it.
QString FoldedForFinding(const QString& text);

}  // namespace help
