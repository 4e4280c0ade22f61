// FolderSearch: the platform's listing of the entries that match a pattern,
// as the setup scan sees it. One search at a time: First starts it, Next
// goes on, Close ends it (only after a First that found something).
//
// A name returned lives in the search's own storage until the next call; it
// is terminated and may be of any length. A failed Next is not told apart
// from the end of the listing.
#pragma once

class FolderSearch {
public:
    // The first entry matching `pattern`, or null when none matches (or the
    // folder does not exist); no search is open then.
    virtual const char* First(const char* pattern) = 0;
    // The next entry, or null at the end of the listing or on a failure.
    virtual const char* Next() = 0;
    virtual void Close() = 0;

protected:
    ~FolderSearch() = default;
};
