-- Run by the script tests through the file utilities.
helloRan = (helloRan or 0) + 1
