#pragma once
// The student profile record: its memory image is the profile file.
// (Fields are filled in with the record's layout.)
