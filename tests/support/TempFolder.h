// A fresh temporary folder made the current folder for one test (or one
// bench run), with an empty SavedGames folder inside; the previous current
// folder is restored and the whole tree removed afterwards. Its name holds
// the process id and a counter, and it is made only where none exists, so
// that programs running at once never share one. A file that cannot be
// written whole throws std::runtime_error.
#pragma once

#include <string>

class TempFolder {
public:
    TempFolder();  // with SavedGames
    explicit TempFolder(bool withSavedGames);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Creates SavedGames\<name> with the given bytes.
    void WriteFile(const std::string& name, const std::string& bytes = "") const;
    void MakeFolder(const std::string& name) const;
    void RemoveFile(const std::string& name) const;  // SavedGames\<name>

private:
    std::string path_;
    std::string previous_;
};

// Whether SavedGames can be opened exclusively: refused while a search of it
// is open and its listing not at its end (Wine lets go of the folder when a
// listing ends).
bool SavedGamesFree();

// Whether someone else can open the results file for writing: refused while
// a reader holds it with its read-only share mode.
bool ResultsWritable();
