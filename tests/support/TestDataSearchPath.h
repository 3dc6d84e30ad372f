#ifndef QV_TESTDATASEARCHPATH_H
#define QV_TESTDATASEARCHPATH_H

// Puts the folder of checked-in test files on the file search path while it lives, so that tests name those files
// as the game names its own.
class TestDataSearchPath {
public:
    TestDataSearchPath();
    ~TestDataSearchPath();
    TestDataSearchPath(const TestDataSearchPath&) = delete;
    TestDataSearchPath& operator=(const TestDataSearchPath&) = delete;
};

#endif
