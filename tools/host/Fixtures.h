// The files a script sets up: a temporary folder made current (and removed
// at the end, or when a new one is made), folders, empty files and results
// files. Owns the temporary folder's name.
#pragma once

namespace fixtures {

// Where temporary folders are made: the user's temporary folder, or `root`;
// with `keep`, they are left there at the end instead of removed.
void SetTempRoot(const char* root, bool keep);
void MakeTempDir();
void LeaveTempDir();  // removes the temporary folder, if there is one and it is not kept

// The actions; each reports its own failures. `cursor` holds the line's words.
void ChangeFolder(char* cursor, const char* verb);  // cd PATH
void MakeFolder(char* cursor, const char* verb);    // mkdir PATH
void TouchFile(char* cursor, const char* verb);     // touch PATH: made empty if missing
void WriteBestFile(char* cursor);                  // bestfile PATH ID S1 S2 T ...

}  // namespace fixtures
