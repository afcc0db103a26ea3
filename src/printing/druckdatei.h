#pragma once
// The check of a finished print file before it takes the place of the file the
// user named (the writing itself is the program's one file writer,
// export/zieldatei.h): the PDF engine reports no write errors, so its file is
// read back and must be complete.
#include <string>

// Empty when the file at pfad is a complete PDF: not empty, ending with its
// trailer, whose cross-reference offset points at the cross-reference table
// (a part lost on the way moves it). Otherwise the reason in the program's words.
std::string PdfPruefen(const std::string& pfad);
